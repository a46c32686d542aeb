#pragma once
// The timing of a held step button, without widgets or timers of its own:
// the first step comes on the press, the second InitialRepeatDelay later,
// every further one RepeatDelay after the previous one began, with the
// direction and multiplier read from the cursor each time (IncParameter2).
// The owner polls `due` from a timer and reports the cursor; the clock is
// the owner's, so tests drive it by hand.

#include "engine/values/Extended.h"

#include <QPointF>
#include <QSizeF>

#include <cstdint>

namespace veltar {

inline constexpr int kInitialRepeatDelay = 500; // ms before the first repeat

// What one cycle of a held button does: the direction and the multiplier.
struct HeldStep {
    bool increase = true;
    Extended factor = 1;
};

// IncParameter2's reading of the cursor `p` over the step buttons' panel of
// `size` (both in the panel's pixels): the right half increases, the left
// half decreases; far above or below multiplies or divides the step.
HeldStep StepFromCursor(QPointF p, QSizeF size);

class HeldRepeat {
public:
    // The button was pressed at time `now` (ms); the first step is the
    // caller's, the next is due InitialRepeatDelay later.
    void press(std::int64_t now);
    void release() { held_ = false; }
    bool held() const { return held_; }
    // True when the next cycle is due at `now`.
    bool due(std::int64_t now) const { return held_ && now - cycleStart_ >= wait_; }
    // A repeat cycle begins at `now` with the cursor at `p` over the panel
    // of `size`: the wait for the following one is RepeatDelay(baseDelay,
    // sideways offset); returns the step to take.
    HeldStep cycle(std::int64_t now, QPointF p, QSizeF size, int baseDelay);
    int wait() const { return wait_; }

private:
    bool held_ = false;
    std::int64_t cycleStart_ = 0;
    int wait_ = 0;
};

} // namespace veltar
