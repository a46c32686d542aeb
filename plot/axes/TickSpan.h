#pragma once
// The ticks an axis drawing walks through: indices k of the world values
// k × step.  Their number is bounded by the pixels the axis covers, never by
// the values (a density, range or base read from a file), so a drawing of
// ticks, grid lines, numbers or polar circles always ends quickly.

#include "engine/values/Extended.h"

namespace veltar {

class ScaleSubT;

// The indices first..last; empty when last < first.
struct TickSpan {
    long first = 0;
    long last = -1;
    bool empty() const { return last < first; }
};

// Ticks closer than this many view pixels carry nothing a reader can see.
inline constexpr int kMinTickSpacing = 2;

// The indices from `firstIndex` (an integer value) to the last k with
// k × step <= high.  Empty when step is not a positive finite number, when an
// index is not a finite number of at most 15 digits, or when there would be
// more than `limit` of them.
TickSpan TicksUpTo(Extended firstIndex, Extended high, Extended step, long limit);

// The most ticks that fit along `axis` kMinTickSpacing view pixels apart.
long TickLimit(const ScaleSubT& axis);

// The ticks of `axis` from trunc(Low / step) (the tick at or nearest above
// Low towards zero) up to High, bounded by TickLimit.
TickSpan AxisTicks(const ScaleSubT& axis, Extended step);

} // namespace veltar
