#pragma once
// TPlotPixels: one word per pixel of the drawing area while one implicit
// function is computed.  Bit 2^k is set where relation k holds; the region
// fill rewrites each word to 16 (in the region) plus 1 (in the region of a
// group's inequalities).  Stored row by row, so that the scan, which goes
// row by row, writes it in order.

#include <cstdint>
#include <vector>

namespace veltar {

struct TPlotPixels {
    int width = 0, height = 0; // pixels: columns 0..width-1, rows 0..height-1
    std::vector<std::uint16_t> words;

    // Resizes to w x h pixels and clears every word (the storage is kept between uses).
    void reset(int w, int h) {
        width = w, height = h;
        words.assign(std::size_t(w) * h, 0);
    }
    std::uint16_t& at(int column, int row) { return words[std::size_t(row) * width + column]; }
    std::uint16_t at(int column, int row) const { return words[std::size_t(row) * width + column]; }
    std::uint16_t* row(int r) { return words.data() + std::size_t(r) * width; }
};

// The one bit-plane, reused by every computation (they run one at a time).
TPlotPixels& SharedPlotPixels();

} // namespace veltar
