/*
 * Stateless arithmetic for parameter stepping: moving through kStepSeries, the width on a mode
 * switch, the step with modifier keys, snapping, the hold delay, the vertical drag factor and
 * swipe detection.
 */
#include "ui/panel/StepLogic.h"

#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>

namespace veltar {

namespace {

// Multipliers for the vertical index -3..3 (index + 3).
constexpr std::array<Extended, 7> kVerticalFactors = {10, 5, 2, 1, 0.5L, 0.2L, 0.1L};

} // namespace

Extended StepWidthUp(Extended delta) {
    for (auto it = kStepSeries.rbegin(); it != kStepSeries.rend(); ++it)
        if (*it > delta) return *it;
    return delta;
}

Extended StepWidthDown(Extended delta) {
    for (const Extended width : kStepSeries)
        if (width < delta) return width;
    return delta;
}

Extended ToggledStepWidth(bool nowAdditive, Extended delta) {
    if (!nowAdditive) return delta - 1;
    return delta <= 1 ? delta + 1 : delta;
}

Extended EffectiveStep(Extended delta, bool additive, Extended factor, StepKeys keys) {
    Extended d = delta * factor;
    // Keys count only with factor 1. Ctrl divides a "+" step by 10 or takes the tenth root of a
    // "×" factor; Shift then doubles the step or squares the factor.
    if (factor != 1) return d;
    if (keys.ctrl) {
        if (additive)
            d /= 10;
        else if (d > 0)
            d = std::exp(std::log(d) / 10);
    }
    if (keys.shift) {
        if (additive)
            d *= 2;
        else if (d > 0)
            d = std::exp(2 * std::log(d));
    }
    return d;
}

Extended SteppedValue(Extended value, Extended step, Extended delta, bool additive, bool increase) {
    if (!additive) return increase ? value * step : value / step;
    const Extended v = increase ? value + step : value - step;
    const Extended whole = RoundHalfUp(v);
    // Snaps to a whole number within 1e-7 times delta, so 0.9 + 0.1 gives exactly 1.
    return std::fabs(whole - v) < 1e-7L * delta ? whole : v;
}

int RepeatDelay(Extended base, Extended x) {
    // With base 98: x = 2 waits 98 and x = 3 about 17; x = 4 gives 6, which becomes 0, and |x| ≤ 1
    // gives an infinite quotient, also 0.
    const Extended q = std::fabs(x) <= 1 ? 0 : std::fabs(x) - 1;
    const Extended quotient = base / std::pow(q, 2.5L);
    const int wait = std::isfinite(quotient) ? RoundHalfUp(quotient) : 0;
    return wait > 9 ? wait : 0;
}

Extended VerticalFactor(Extended offset, Extended half) {
    if (!(half > 0)) return 1;
    const Extended sign = offset < 0 ? -1 : (offset > 0 ? 1 : 0);
    // Offsets within three halves give 1; beyond that each half moves the index, so +5 halves
    // gives index 2 (factor 0.2) and -4 halves gives factor 2.
    const int index =
        std::clamp(RoundHalfUp(std::max(std::fabs(offset) / half - 3, Extended(0)) * sign), -3, 3);
    return kVerticalFactors[std::size_t(index + 3)];
}

std::optional<bool> SwipeWidensStep(double dx, double dy) {
    // Only a mostly horizontal swipe counts: at least kSwipeDistance wide and at least twice |dy|;
    // a rightward swipe widens.
    if (std::abs(dx) < kSwipeDistance || std::abs(dx) < 2 * std::abs(dy)) return std::nullopt;
    return dx > 0;
}

} // namespace veltar
