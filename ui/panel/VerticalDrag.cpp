/*
 * Turns a stream of mouse events into drag steps. A left press records where it began. A move with
 * the left button held starts the drag once the cursor has travelled kDragDistance vertically. The
 * left release ends it and reports Dropped only if a drag had started.
 */
#include "ui/panel/VerticalDrag.h"

#include <QMouseEvent>

#include <cstdlib>

namespace veltar {

VerticalDrag::Step VerticalDrag::feed(const QEvent& event) {
    const auto type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return Step::None;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    at_ = mouse.globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        if (mouse.button() == Qt::LeftButton) pressedAt_ = at_;
        dragging_ = false;
        return Step::None;
    }
    if (type == QEvent::MouseButtonRelease) {
        const bool dropped = dragging_ && mouse.button() == Qt::LeftButton;
        if (mouse.button() == Qt::LeftButton) {
            pressedAt_.reset();
            dragging_ = false;
        }
        return dropped ? Step::Dropped : Step::None;
    }
    if (!pressedAt_ || !mouse.buttons().testFlag(Qt::LeftButton)) return Step::None;
    if (dragging_) return Step::Moved;
    // Only vertical travel counts: a press at y 100 starts a drag at y 116 or y 84, and sideways
    // motion never starts one.
    if (std::abs(at_.y() - pressedAt_->y()) < kDragDistance) return Step::None;
    dragging_ = true;
    return Step::Started;
}

} // namespace veltar
