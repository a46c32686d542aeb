#pragma once
// Controls carried by drag and drop from the data panel onto the graph
// window's drawing area: a note sticker (by its number) or, with Alt held, a
// parameter row (by its parameter slot).

#include <QPoint>
#include <QString>

#include <optional>

class QDropEvent;
class QEvent;
class QMimeData;

namespace veltar {

enum class DraggedControl { Sticker, ParameterRow };

// New drag data for control n of `kind` (the caller's drag takes ownership).
QMimeData* DraggedControlData(DraggedControl kind, int n);
// The number of the control of `kind` that `data` carries, 0 when it
// carries none.
int DraggedNumber(const QMimeData* data, DraggedControl kind);

// `event` as a drag and drop event when it is one entering, moving over or
// dropped on a widget; null for every other event.
QDropEvent* AsDragOrDrop(QEvent* event);

// A press on a control that becomes its drag once the cursor has moved
// kDistance pixels (global positions).
class DragThreshold {
public:
    static constexpr int kDistance = 10;

    void press(QPoint at) { pressedAt_ = at; }
    bool pressed() const { return pressedAt_.has_value(); }
    // True (and no longer pressed) when the cursor at `at` has gone far enough.
    bool reached(QPoint at) {
        if (!pressedAt_ || (at - *pressedAt_).manhattanLength() < kDistance) return false;
        pressedAt_.reset();
        return true;
    }
    void release() { pressedAt_.reset(); }

private:
    std::optional<QPoint> pressedAt_;
};

} // namespace veltar
