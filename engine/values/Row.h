#pragma once
// Rows: one value per pixel column -3..2510 of the drawing area.

#include "engine/values/Value.h"

#include <array>
#include <cstdint>

namespace veltar {

inline constexpr int kRowLow = -3;
inline constexpr int kRowHigh = 2510;
inline constexpr int kRowSize = kRowHigh - kRowLow + 1; // 2514

// TAValue: a row of values.  When `constance` is set every entry holds the same
// value and operators compute it once.
struct TAValue {
    std::array<Tvalue, kRowSize> cells;
    bool constance = false;

    Tvalue& D(int column) { return cells[column - kRowLow]; }
    const Tvalue& D(int column) const { return cells[column - kRowLow]; }
    void fill(const Tvalue& v) {
        cells.fill(v);
        constance = true;
    }
};

// Break marks of a row: bit 1 = a definite break between columns i-1 and i;
// bit 2 = a possible break that the drawing tests geometrically.
struct TAContinue {
    std::array<std::uint8_t, kRowSize> marks{};
    std::uint8_t& at(int column) { return marks[column - kRowLow]; }
    std::uint8_t at(int column) const { return marks[column - kRowLow]; }
    void clear() { marks.fill(0); }
};
inline constexpr std::uint8_t kDefiniteBreak = 1;
inline constexpr std::uint8_t kPossibleBreak = 2;

// A graph's stored row with its marks; `effective` says the row is current.
struct TyfxValue {
    TAValue values;
    TAContinue marks;
    bool effective = false;
};

// The columns a row evaluation covers: VLow - 2 .. VHigh + 2 (clamped to the row).
struct EvalAxis {
    int VLow = 0;
    int VHigh = 0;
    int lo() const { return VLow - 2 < kRowLow ? kRowLow : VLow - 2; }
    int hi() const { return VHigh + 2 > kRowHigh ? kRowHigh : VHigh + 2; }
};

} // namespace veltar
