/*
 * Evaluates path(x, P1..Pn): each point's first component becomes a node and its second the value,
 * and a TLgrComp built from them is read at x.
 */
#include "engine/functions/PathFunction.h"

#include "engine/functions/FunctionArgs.h"
#include "engine/functions/Lagrange.h"

#include <array>

namespace veltar::detail {
namespace {

constexpr int kMaxPathPoints = 11;

} // namespace

Tvalue Path(const Tvalue* args, int count) {
    // args[0] is x, so count − 1 points remain.
    const int points = count - 1;
    if (points < 2 || points > kMaxPathPoints || !IsNumber(args[0])) return MakeUndefined(kNumber);
    std::array<Tvalue, kMaxPathPoints> xs, ys;
    for (int i = 0; i < points; ++i) {
        const Tvalue& p = args[i + 1];
        if (!IsPairValue(p)) return MakeUndefined(kNumber);
        xs[i] = MakeReal(p.Value);
        ys[i] = MakeReal(p.Ivalue);
    }
    TLgrComp curve;
    curve.SetConfficientFree(std::span(xs.data(), points), std::span(ys.data(), points));
    return curve.value(args[0].Value);
}

} // namespace veltar::detail
