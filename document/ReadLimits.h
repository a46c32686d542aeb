#pragma once
// Range checks applied to values read from a document text (internal).

#include <cstddef>
#include <cstdint>

namespace veltar {

// `value` when it lies in low..high, else `replacement`.
template <class T> T InRangeOr(T value, int low, int high, T replacement) {
    return int(value) >= low && int(value) <= high ? value : replacement;
}

// Bounds of this reader for values that would otherwise allocate or loop
// without measure in the layers that use them.
inline constexpr std::int32_t kMaxTableRows = 10000;
inline constexpr std::int32_t kMaxTableCols = 50;
inline constexpr std::int32_t kMaxColumnWidth = 2000;
inline constexpr std::int32_t kMaxAfterimages = 10000;
inline constexpr std::int32_t kMaxFontHeight = 500;
inline constexpr std::int32_t kMaxSliceNo = 200;
// Expression texts longer than this are kept but not compiled: the compiler's
// token limit refuses them anyway, after a tokenising pass whose cost grows
// with the text.
inline constexpr std::size_t kMaxExpressionLength = 16384;

} // namespace veltar
