#pragma once
// The arithmetic of stepping a parameter, without widgets: the step widths
// the width buttons walk through, the "+"/"×" mode switch, the Ctrl/Shift
// multipliers, one step with its snapping to whole numbers, and the timing
// and multiplier of a held step button read from the cursor.

#include "engine/values/Extended.h"

#include <array>
#include <optional>

namespace veltar {

// The widths the step-width buttons offer, largest first (index 0..21).
inline constexpr std::array<Extended, 22> kStepSeries = {
    1000, 500,  200,   100,   50,    20,     10,     5,      2,       1,       0.5L,
    0.2L, 0.1L, 0.05L, 0.02L, 0.01L, 0.005L, 0.002L, 0.001L, 0.0005L, 0.0002L, 0.0001L};

// The smallest series width above `delta`, or `delta` itself beyond the top.
Extended StepWidthUp(Extended delta);
// The largest series width below `delta`, or `delta` itself below the bottom.
Extended StepWidthDown(Extended delta);

// A touch that went from `from` to `to` over the step-width buttons (pixels):
// a swipe rightwards widens the step like the up button, leftwards narrows it
// like the down button; a short or mostly vertical move is no swipe.
inline constexpr double kSwipeDistance = 16;
std::optional<bool> SwipeWidensStep(double dx, double dy);

// The step width after switching the mode: to "+" (additive) from a
// multiplier m gives m - 1; to "×" from a step d <= 1 gives d + 1, a larger
// step stays.  `nowAdditive` is the mode before the switch.
Extended ToggledStepWidth(bool nowAdditive, Extended delta);

struct StepKeys {
    bool ctrl = false;
    bool shift = false;
};

// The step actually applied: delta × factor; only with factor 1 the keys
// count: Ctrl divides a "+" step by 10 (a "×" step takes its tenth root),
// Shift doubles a "+" step (squares a "×" step); a "×" step that is not
// positive is left as it is by the keys.
Extended EffectiveStep(Extended delta, bool additive, Extended factor, StepKeys keys);

// The value after one step of `step` up (increase) or down.  "+": adds or
// subtracts and snaps to the whole number within 1e-7 × delta; "×":
// multiplies or divides.
Extended SteppedValue(Extended value, Extended step, Extended delta, bool additive, bool increase);

// The wait before the next held step, in milliseconds: `base` / q^2.5 with
// q = |x| - 1 (0 inside |x| <= 1), rounded; waits below 10 ms are 0.  x is
// the cursor's horizontal offset from the middle of the step buttons in
// half-widths.
int RepeatDelay(Extended base, Extended x);

// The step multiplier from the cursor's height over the step buttons:
// offset is the cursor's y minus the middle, half the buttons' height; far
// above multiplies by up to 10, far below divides by up to 10.
Extended VerticalFactor(Extended offset, Extended half);

} // namespace veltar
