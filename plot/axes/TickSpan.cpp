#include "plot/axes/TickSpan.h"

#include "plot/axes/ScaleSubT.h"
#include "plot/pipeline/PlotState.h"

#include <cmath>

namespace veltar {
namespace {

// Indices beyond this lose the exactness of k × step and the room of a long.
constexpr Extended kMaxIndex = 1e15L;

bool UsableIndex(Extended k) {
    return std::fabs(k) <= kMaxIndex; // false for NaN too
}

} // namespace

TickSpan TicksUpTo(Extended firstIndex, Extended high, Extended step, long limit) {
    if (!(step > 0) || !std::isfinite(step)) return {};
    const Extended lastIndex = std::floor(high / step);
    if (!UsableIndex(firstIndex) || !UsableIndex(lastIndex)) return {};
    TickSpan span{long(firstIndex), long(lastIndex)};
    // The quotient may be one off the product the loops compare with.
    if (Extended(span.last + 1) * step <= high) ++span.last;
    if (Extended(span.last) * step > high) --span.last;
    if (span.last - span.first >= limit) return {};
    return span;
}

long TickLimit(const ScaleSubT& axis) {
    return long(axis.VHigh) * Plot().ResolutionFactor / kMinTickSpacing + 1;
}

TickSpan AxisTicks(const ScaleSubT& axis, Extended step) {
    if (!(step > 0)) return {};
    return TicksUpTo(std::trunc(axis.Low / step), axis.High, step, TickLimit(axis));
}

} // namespace veltar
