#pragma once
// The coarse region grid of one implicit function: word [c * 452 + r] covers
// the 4 x 4 pixel block of columns 4c..4c+3 and rows 4r..4r+3, bit
// 4 * (column mod 4) + (row mod 4) set when that pixel lies in the region.
// Word [451] is 1 while the grid is valid, word [903] the OR of all words.
// The implicit-function drawing fills it; the nearest-point search of bound
// points reads it.

#include <array>
#include <cstdint>
#include <vector>

namespace veltar {

inline constexpr int kCfnImageWords = 282952;
inline constexpr int kCfnBlockRows = 452;
inline constexpr int kCfnValidWord = 451;
inline constexpr int kCfnAnyWord = 903;

struct Tcfnimage {
    // Empty until the first fill: most drawings have no implicit functions.
    std::vector<std::uint16_t> words;

    // All words 0 (an empty, not yet valid grid), allocated on first use.
    void clear() { words.assign(kCfnImageWords, 0); }
    bool valid() const { return !words.empty() && words[kCfnValidWord] == 1; }
    void invalidate() {
        if (!words.empty()) words[kCfnValidWord] = 0;
    }
    bool empty() const { return words.empty() || words[kCfnAnyWord] == 0; }
    // Whether pixel (column, row) was in the region; false outside the grid.
    bool inRegion(int column, int row) const {
        if (words.empty() || column < 0 || row < 0) return false;
        const long index = long(column / 4) * kCfnBlockRows + row / 4;
        if (row / 4 >= kCfnBlockRows - 1 || index >= kCfnImageWords) return false;
        return (words[std::size_t(index)] >> (4 * (column % 4) + row % 4)) & 1;
    }
};

// One grid per implicit function C1..C9 (index 0 unused).
using CfnImages = std::array<Tcfnimage, 10>;

} // namespace veltar
