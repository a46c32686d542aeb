/*
 * Maps a width number and drawing scale to a pixel width through a fixed table for the common
 * scales, with a rounded product for all other cases, and maps a pattern number and colour to the
 * kind of interior fill.
 */
#include "document/PenStyles.h"

#include "document/Palette.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <array>

namespace veltar {

namespace {

constexpr int kWidthTableRows = 8;

// Row r is the scale 1 + r/8; column c - 1 is width number c.
constexpr std::array<std::array<std::uint8_t, kMaxWidthNumber>, kWidthTableRows> kWidthTable = {{
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 5, 6, 7, 8, 9},
    {1, 2, 3, 5, 6, 7, 8, 10},
    {1, 2, 4, 6, 7, 8, 9, 11},
    {1, 2, 4, 6, 7, 9, 10, 12},
    {2, 3, 5, 7, 8, 10, 11, 13},
    {2, 3, 5, 7, 8, 10, 12, 14},
    {2, 3, 5, 7, 9, 11, 13, 15},
}};

constexpr std::int32_t kWhiteColour = kColourPalette[0];

} // namespace

int PixelWidth(int widthNumber, Extended scale) {
    // Scale 1.25 gives RoundHalfUp(10) - 8 = row 2; scale 2 gives row 8 and scales below 1 give a
    // negative row, so both fall through to the rounded product.
    const int row = RoundHalfUp(8 * scale) - 8;
    // Width 0 or any negative number reads column 1, but only the table path does this; the
    // rounded product still uses the number as given.
    const int column = std::max(widthNumber, 1);
    if (row >= 0 && row < kWidthTableRows && widthNumber <= kMaxWidthNumber)
        return kWidthTable[std::size_t(row)][std::size_t(column - 1)];
    return RoundHalfUp(widthNumber * scale);
}

InteriorFill InteriorFillOf(int patternNumber, std::int32_t colour) {
    // White is tested before the pattern, so a white interior is solid white whatever its pattern
    // number.
    if (colour == kWhiteColour) return InteriorFill::SolidWhite;
    if (patternNumber < 1 || patternNumber > kMaxPatternNumber) return InteriorFill::None;
    // Patterns 1..8 count on from Solid, so pattern 5 gives Solid + 4 = BackwardDiagonal.
    return InteriorFill(int(InteriorFill::Solid) + patternNumber - 1);
}

} // namespace veltar
