#pragma once
// Colour values and the colour palette.  Every colour field of the document
// holds a 24-bit value 0xBBGGRR (blue in the high byte, red in the low byte).
// `Palette` maps the colour numbers 0..15 of older project files and of the
// style palette to colour values; monochrome output replaces it for the time
// of the drawing (MonochromeScope).

#include <array>
#include <cstdint>

namespace veltar {

inline constexpr int kPaletteSize = 16;
using ColourTable = std::array<std::int32_t, kPaletteSize>;

// White, blue, red, green, black, grey, light red, light blue, light green,
// purple, light grey, light yellow, teal, yellow, light magenta, light cyan.
inline constexpr ColourTable kColourPalette = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x00BF00, 0x000000, 0x7F7F7F,
                                               0xBFBFFF, 0xFF9F9F, 0xBFFFBF, 0xCF00D0, 0xBFBFBF, 0xBFFFFF,
                                               0xBFBF00, 0x00FFFF, 0xFFC0FF, 0xFFFFC0};
inline constexpr ColourTable kMonochromePalette = {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
                                                   0xD0D0D0, 0xD0D0D0, 0xD0D0D0, 0x000000, 0xC0C0C0, 0xF0F0F0,
                                                   0x000000, 0xC0C0C0, 0xE0E0E0, 0xE0E0E0};

// The palette in force (process-wide): the colour palette, or the monochrome
// one while a MonochromeScope exists.
const ColourTable& Palette();
// Puts the colour palette back in force (SetDefault).
void ApplyColourPalette();

// The colour value of palette number `number`; a number outside 0..15 is taken
// as a colour value already and returned unchanged.
std::int32_t PaletteColour(std::int32_t number);

// The colour a monochrome output draws for `colour`: with luminance
// L = (2 blue + 5 green + 3 red) / 10 (integer division), black below 128,
// white above 192, otherwise the grey (L, L, L).
std::int32_t MonochromeColour(std::int32_t colour);

// Monochrome output: the palette is the monochrome one while this object lives.
class MonochromeScope {
public:
    MonochromeScope();
    ~MonochromeScope();
    MonochromeScope(const MonochromeScope&) = delete;
    MonochromeScope& operator=(const MonochromeScope&) = delete;

private:
    ColourTable saved_;
};

} // namespace veltar
