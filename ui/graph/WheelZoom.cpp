/*
 * Collects wheel events into one pending zoom. The first notch records the start ranges and the
 * world centre. Each notch adds its delta and recomputes the area from those start ranges. settle
 * ends the gesture once no notch has come for kWheelSettleMs, and previewSource maps the pending
 * area into current view pixels for the preview.
 */
#include "ui/graph/WheelZoom.h"

#include "engine/values/Numeric.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>

namespace veltar {

void WheelZoom::notch(const ScaleT& plane, int delta, QPoint cursor, qint64 nowMs) {
    if (!pending_) {
        pending_ = true;
        sum_ = 0;
        start_ = {plane.x.Low, plane.y.Low, plane.x.High, plane.y.High};
        const int nearMiddle = RoundHalfUp(50 * Screen().ScreenScale);
        const int dx = cursor.x() - plane.x.VHigh / 2, dy = cursor.y() - plane.y.VHigh / 2;
        if (std::abs(dx) + std::abs(dy) <= nearMiddle)
            cx_ = (start_.xLow + start_.xHigh) / 2, cy_ = (start_.yLow + start_.yHigh) / 2;
        else
            cx_ = plane.x.VtoWE(cursor.x()), cy_ = plane.y.VtoWE(cursor.y());
    }
    sum_ += delta;
    last_ = nowMs;
    // The area is rebuilt from start_ on every notch, not from the previous area. Each edge moves
    // toward the centre by 1/f: with f = 2 and x 0..10 centred at 5, x becomes 2.5..7.5.
    const Extended f = factor();
    area_ = {cx_ + (start_.xLow - cx_) / f, cy_ + (start_.yLow - cy_) / f, cx_ + (start_.xHigh - cx_) / f,
             cy_ + (start_.yHigh - cy_) / f};
}

double WheelZoom::factor() const {
    // A sum of 240 (two notches of 120) gives exp(0.12), about 1.13; a negative sum gives a factor
    // below 1 and widens the area.
    return std::min(std::max(std::exp(sum_ / 2000.0), 0.1), 10.0);
}

bool WheelZoom::settle(qint64 nowMs) {
    if (!pending_ || nowMs - last_ < kWheelSettleMs) return false;
    pending_ = false;
    return true;
}

QRectF WheelZoom::previewSource(const ScaleT& plane) const {
    auto alongX = [&](Extended w) {
        return double((w - plane.x.Low) / (plane.x.High - plane.x.Low) * plane.x.VHigh);
    };
    auto alongY = [&](Extended w) {
        return double((plane.y.High - w) / (plane.y.High - plane.y.Low) * plane.y.VHigh);
    };
    return QRectF(QPointF(alongX(area_.xLow), alongY(area_.yHigh)),
                  QPointF(alongX(area_.xHigh), alongY(area_.yLow)));
}

} // namespace veltar
