#pragma once
// A press of the left button that becomes a drag once the cursor has moved
// kDragDistance pixels vertically with the button held: the panel's rows
// and group headers are moved this way.  Fed with the mouse events of the
// widget it watches.

#include <QPoint>

#include <optional>

class QEvent;

namespace veltar {

class VerticalDrag {
public:
    static constexpr int kDragDistance = 16;

    enum class Step {
        None,    // not a drag event (a plain click goes on as usual)
        Started, // the press just became a drag
        Moved,   // a drag goes on
        Dropped, // the release that ends a drag: the click must not happen
    };
    Step feed(const QEvent& event);
    bool dragging() const { return dragging_; }
    // Where the cursor is (global), for Moved and Dropped.
    QPoint at() const { return at_; }

private:
    std::optional<QPoint> pressedAt_;
    QPoint at_;
    bool dragging_ = false;
};

} // namespace veltar
