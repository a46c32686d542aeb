/*
 * Turns the cursor over the step panel into a held step and times the repeats: press arms the
 * first wait, and each cycle restarts the clock and sets the next wait from the cursor.
 */
#include "ui/panel/HeldRepeat.h"

#include "ui/panel/StepLogic.h"

namespace veltar {

HeldStep StepFromCursor(QPointF p, QSizeF size) {
    const Extended halfWidth = size.width() / 2;
    const Extended halfHeight = size.height() / 2;
    return {p.x() - halfWidth >= 0, VerticalFactor(p.y() - halfHeight, halfHeight)};
}

void HeldRepeat::press(std::int64_t now) {
    held_ = true;
    cycleStart_ = now;
    wait_ = kInitialRepeatDelay;
}

HeldStep HeldRepeat::cycle(std::int64_t now, QPointF p, QSizeF size, int baseDelay) {
    cycleStart_ = now;
    const Extended half = size.width() / 2;
    wait_ = half > 0 ? RepeatDelay(baseDelay, (p.x() - half) / half) : 0;
    return StepFromCursor(p, size);
}

} // namespace veltar
