#include "plot/implicit/Hatch.h"

#include <array>

namespace veltar {
namespace {

constexpr std::array<HatchPattern, kHatchPatternCount> kPatterns{{
    {36, 4, 1}, // 0: v is always odd
    {0, 1, 0},  // 1: vertical lines
    {1, 0, 0},  // 2: horizontal lines
    {1, 1, 0},  // 3: down to the right
    {15, 1, 0}, // 4: up to the right
    {2, 1, 0},  // 5: shallow
    {14, 1, 0}, // 6: shallow, other direction
    {1, 14, 0}, // 7: steep
    {1, 2, 0},  // 8: steep, other direction
    {4, 1, 0},  // 9: sparse dots
    {4, 1, 10}, // 10: sparse dots, shifted
}};

// Solutions of A dx - B dy = 0 (mod 16) along each pattern's lines.
constexpr std::array<HatchStep, kHatchPatternCount> kSteps{{
    {0, 1},
    {0, 1},
    {1, 0},
    {1, 1},
    {-1, 1},
    {2, 1},
    {-2, 1},
    {-1, 2},
    {1, 2},
    {4, 1},
    {4, 1},
}};

bool BoldToTheRight(int ptnNo) {
    return ptnNo == 1 || ptnNo == 3 || ptnNo == 4;
}

} // namespace

HatchPattern HatchPatternOf(int ptnNo) {
    return kPatterns[ptnNo >= 0 && ptnNo < kHatchPatternCount ? ptnNo : 0];
}

bool HatchDrawn(int ptnNo, bool bold, int a, int b) {
    const HatchPattern p = HatchPatternOf(ptnNo);
    if (p.at(a, b) == 0) return true;
    if (!bold) return false;
    return BoldToTheRight(ptnNo) ? p.at(a + 1, b) == 0 : p.at(a, b + 1) == 0;
}

HatchStep HatchLineStep(int ptnNo) {
    return kSteps[ptnNo >= 0 && ptnNo < kHatchPatternCount ? ptnNo : 0];
}

} // namespace veltar
