#pragma once
// Zooming with the mouse wheel.  The first notch of a gesture chooses the
// centre (the area's centre when the cursor is within 50 pixels, |dx| + |dy|,
// of the drawing area's middle, else the cursor's world position); the
// deltas are summed into the factor exp(sum / 2000) within 0.1..10; the
// pending area is shown as a preview and applied 700 ms after the last
// notch, which ends the gesture.  Times are milliseconds of any clock.

#include "engine/values/Extended.h"

#include <QPoint>
#include <QRectF>

namespace veltar {

class ScaleT;

inline constexpr int kWheelSettleMs = 700;

struct WheelArea {
    Extended xLow = 0, yLow = 0, xHigh = 0, yHigh = 0;
};

class WheelZoom {
public:
    // One wheel event of `delta` (120 a notch) at view position `cursor`.
    void notch(const ScaleT& plane, int delta, QPoint cursor, qint64 nowMs);
    bool pending() const { return pending_; }
    double factor() const;
    WheelArea area() const { return area_; }
    // True once when the gesture has settled at `nowMs`: the pending area is
    // to be applied and the next notch starts a new gesture.
    bool settle(qint64 nowMs);
    // The part of the current picture (view pixels) that the pending area shows.
    QRectF previewSource(const ScaleT& plane) const;

private:
    bool pending_ = false;
    int sum_ = 0;
    Extended cx_ = 0, cy_ = 0; // world centre
    WheelArea start_, area_;
    qint64 last_ = 0;
};

} // namespace veltar
