/*
 * Functions whose value depends on state outside their arguments: Settings(), the shared generator
 * Eval().random, the document's parameters and the host's view and keyboard. ReadView holds the
 * view lookup and selector rounding shared by area and areasize.
 */
#include "engine/functions/InputFunctions.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/FastMath.h"
#include "engine/functions/FunctionArgs.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

namespace veltar::detail {
namespace {

// Key codes above this are refused.
constexpr Extended kMaxKeyCode = 1000;

// A uniformly distributed double in [0, 1): the top 53 bits of one draw.
Extended UnitRandom(std::mt19937_64& generator) {
    // Shifting the 64-bit draw right by 11 keeps 53 bits, and scaling by 2^-53 maps them into [0,
    // 1).
    return Extended(generator() >> 11) * 0x1.0p-53L;
}

// area and areasize: the view and the selector m, the integer part of n + 0.5.
template <typename Pick> Tvalue ReadView(const Tvalue& n, Pick pick) {
    // A non-number gives MakeUndefined(kNoType) before effectiveness is checked; an undefined
    // number or a missing view gives an undefined number.
    if (n.dimension != kNumber) return MakeUndefined(kNoType);
    std::optional<ViewArea> view = Eval().host->viewArea();
    if (!n.effective || !view) return MakeUndefined(kNumber);
    // The selector is trunc(n + 0.5): 2.6 gives 3, and -0.6 gives trunc(-0.1) = 0.
    return pick(*view, std::trunc(n.Value + 0.5L));
}

} // namespace

Tvalue DegreesToAngle(Tvalue x) {
    if (!RealArgument(x)) return MakeUndefined(kNumber);
    // Converted only when AngleMode is 1; otherwise x is returned as it is.
    return MakeReal(Settings().AngleMode == 1 ? x.Value * kPi / 180 : x.Value);
}

Tvalue Roll(Tvalue t) {
    if (!RealArgument(t)) return MakeUndefined(kPair);
    // Degrees are converted to radians only when AngleMode is 2.
    Extended a = Settings().AngleMode == 2 ? t.Value * kPi / 180 : t.Value;
    return MakePair(CosE(a), SinE(a));
}

Tvalue Random(Tvalue n) {
    // A NaN fails both comparisons and is refused as well.
    if (!RealArgument(n) || !(n.Value >= 0.5L) || !(n.Value < kIntegerArgumentLimit))
        return MakeUndefined(kNumber);
    // RoundHalfUp gives 0 for the last step below the limit: no range to draw from.
    const std::int32_t k = RoundHalfUp(n.Value);
    if (k < 1) return MakeUndefined(kNumber);
    std::mt19937_64& generator = Eval().random;
    if (k == 1) return MakeReal(UnitRandom(generator));
    // For example rnd 6 draws a whole number from 0 to 5, each equally likely.
    return MakeReal(Extended(std::uniform_int_distribution<std::int64_t>(0, k - 1)(generator)));
}

Tvalue StepSize(Tvalue slot) {
    std::optional<int> s = IntegerArgument(slot);
    // Only the slots kFirstPrm..kLastPrm are accepted.
    if (!s || *s < kFirstPrm || *s > kLastPrm) return MakeUndefined(kNumber);
    return MakeReal(Doc().Prm(*s).Delta);
}

Tvalue AreaEdge(Tvalue n) {
    return ReadView(n, [](const ViewArea& view, Extended m) {
        const Extended edges[] = {view.xLow, view.yLow, view.xHigh, view.yHigh};
        // The order is left, bottom, right, top; a selector outside 0..3 is undefined.
        return m >= 0 && m <= 3 ? MakeReal(edges[int(m)]) : MakeUndefined(kNumber);
    });
}

Tvalue AreaSize(Tvalue n) {
    return ReadView(n, [](const ViewArea& view, Extended m) {
        if (m == 0) return MakeReal(view.width);
        return m == 1 ? MakeReal(view.height) : MakeUndefined(kNumber);
    });
}

Tvalue KeyPressed(Tvalue key) {
    if (!RealArgument(key) || !(key.Value > 0) || key.Value > kMaxKeyCode) return MakeUndefined(kNumber);
    // The host reports whether the rounded key code is down; MakeTruth turns that into the result.
    return MakeTruth(Eval().host->keyPressed(RoundHalfUp(key.Value)));
}

} // namespace veltar::detail
