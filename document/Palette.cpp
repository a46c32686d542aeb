/*
 * Keeps the process-wide palette in a function-local static that starts as the colour palette.
 * MonochromeScope saves it, swaps in the monochrome palette and restores the saved copy on
 * destruction, so nested scopes unwind in reverse order.
 */
#include "document/Palette.h"

namespace veltar {

namespace {

ColourTable& CurrentPalette() {
    static ColourTable palette = kColourPalette;
    return palette;
}

} // namespace

const ColourTable& Palette() {
    return CurrentPalette();
}

void ApplyColourPalette() {
    CurrentPalette() = kColourPalette;
}

std::int32_t PaletteColour(std::int32_t number) {
    // PaletteColour(2) gives 0x0000FF, while 300 is returned unchanged as a colour value.
    return number >= 0 && number < kPaletteSize ? Palette()[std::size_t(number)] : number;
}

std::int32_t MonochromeColour(std::int32_t colour) {
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    // Pure green 0x00FF00 gives L = 5·255/10 = 127, which is below 128, so it turns black;
    // 0xBFBFBF gives 191 and stays grey.
    const int luminance = (2 * blue + 5 * green + 3 * red) / 10;
    if (luminance < 128) return 0x000000;
    if (luminance > 192) return 0xFFFFFF;
    return luminance << 16 | luminance << 8 | luminance;
}

MonochromeScope::MonochromeScope() : saved_(CurrentPalette()) {
    CurrentPalette() = kMonochromePalette;
}

MonochromeScope::~MonochromeScope() {
    CurrentPalette() = saved_;
}

} // namespace veltar
