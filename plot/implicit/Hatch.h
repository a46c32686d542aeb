#pragma once
// The hatch patterns of implicit-function regions (HptnNo 0..10): a region
// pixel (column a, row b) is drawn when (a A + C - b B) AND 15 is 0; the bold
// form also draws it when that holds for its right neighbour (patterns 1, 3,
// 4) or its lower neighbour (the others).  Pattern 0 draws nothing.

namespace veltar {

inline constexpr int kHatchPatternCount = 11;

struct HatchPattern {
    int B = 0, A = 0, C = 0;
    int at(int a, int b) const { return (a * A + C - b * B) & 15; }
};

// The pattern of HptnNo (numbers beyond 10 draw like 0).
HatchPattern HatchPatternOf(int ptnNo);
bool HatchDrawn(int ptnNo, bool bold, int a, int b);
// The step from one hatch pixel to the next one on the same hatch line
// (down or to the right), for drawing hatches as vector lines.
struct HatchStep {
    int dx, dy;
};
HatchStep HatchLineStep(int ptnNo);

} // namespace veltar
