#pragma once
// The style numbers shared by every drawing: width numbers, line-style numbers
// and interior pattern numbers.

#include "engine/values/Extended.h"

#include <cstdint>

namespace veltar {

inline constexpr int kMaxWidthNumber = 8;

// The pixel width of width number `widthNumber` (0..255) at the drawing scale
// `scale` = PresentationScale x ScreenScale (>= 1).  Scales 1 to 1.875 in
// steps of 1/8 and width numbers up to 8 come from the width table (width
// number 0 draws like 1); anything else is RoundHalfUp(widthNumber x scale).
int PixelWidth(int widthNumber, Extended scale);

// Line-style numbers (`Lstyle`).
enum class LineStyle : std::uint8_t { None = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4 };
inline constexpr int kMaxLineStyle = 4;

// What an interior of colour C with pattern number `PtnNo` is filled with.
enum class InteriorFill {
    SolidWhite,       // C is white: the interior is solid white
    Solid,            // pattern 1
    Bitmap2,          // pattern 2: the second pattern bitmap of the style palette in C
    Bitmap3,          // pattern 3: the third pattern bitmap in C
    DiagonalCross,    // pattern 4
    BackwardDiagonal, // pattern 5
    ForwardDiagonal,  // pattern 6
    Vertical,         // pattern 7
    Horizontal,       // pattern 8
    None,             // any other number: no fill
};
inline constexpr int kMaxPatternNumber = 8;

InteriorFill InteriorFillOf(int patternNumber, std::int32_t colour);

} // namespace veltar
