/*
 * Computes the zoom geometry of mode 1 from pixels alone. ZoomTypeAt classifies the press, and
 * start resets the gesture. moveTo tracks the cursor, minus any Shift offset, and fixes each
 * axis's direction once the cursor has moved more than 15 pixels on it. factors, frame and area
 * derive their results from that state on each call. Box drags give factors of at least 1 and a
 * frame inside the view. Handle drags give the frame the current picture will shrink into, and
 * area spreads that back out into world ranges.
 */
#include "ui/graph/tools/ZoomGesture.h"

#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>

namespace veltar {

namespace {

bool Near(int a, int b) {
    return std::abs(a - b) <= kHandleReach;
}

// The side of `d` (1 right/down, -1 left/up), or the direction fixed first when it is against it.
double Directed(double k, int side, int fixed) {
    // With k = 2, side -1 and fixed 1 (the drag first went right, and the cursor is now left of
    // the press), the result is 0.5. Before a direction is fixed, the right or downward side
    // counts as forward.
    return side != (fixed == 0 ? 1 : fixed) ? 1 / k : k;
}

// |cursor - c| over c's distance to the edge on the cursor's side, at least 0.1.
double HandleFactor(double cursor, double c, int size) {
    // With c = 200 and size 400, a cursor at 300 gives 100 / 200 = 0.5; the inner max with 1
    // avoids dividing by a zero edge.
    const double edge = cursor < c ? c : size - c;
    return std::max(std::abs(cursor - c) / std::max(edge, 1.0), 0.1);
}

} // namespace

ZoomType ZoomTypeAt(QPoint pos, QSize area, bool shift) {
    if (shift) return ZoomType::Move;
    const int w = area.width(), h = area.height();
    const bool left = Near(pos.x(), 0), right = Near(pos.x(), w);
    const bool top = Near(pos.y(), 0), bottom = Near(pos.y(), h);
    if ((left || right) && (top || bottom)) return ZoomType::Both;
    if ((left || right) && Near(pos.y(), h / 2)) return ZoomType::XOnly;
    if ((top || bottom) && Near(pos.x(), w / 2)) return ZoomType::YOnly;
    if (Near(pos.x(), w / 2) && Near(pos.y(), h / 2)) return ZoomType::Move;
    return ZoomType::Box;
}

double ZoomBoxFactor(double distance, int width) {
    // On a width of 500, a distance of 130 gives exp(1), about 2.72; drags of up to 30 pixels give
    // 1.
    return std::min(std::max(std::exp(5 * (distance - 30) / std::max(1, width)), 1.0), 10.0);
}

std::array<QPoint, 8> HandlePositions(QSize area) {
    const int l = kHandleInset, t = kHandleInset;
    const int r = area.width() - kHandleInset, b = area.height() - kHandleInset;
    const int mx = area.width() / 2, my = area.height() / 2;
    return {QPoint(l, t), QPoint(mx, t), QPoint(r, t), QPoint(r, my),
            QPoint(r, b), QPoint(mx, b), QPoint(l, b), QPoint(l, my)};
}

void ZoomGesture::start(ZoomType type, QPoint press, QSize area) {
    type_ = type;
    area_ = area;
    press_ = cursor_ = last_ = press;
    shift_ = QPoint();
    dirX_ = dirY_ = 0;
    ctrl_ = false;
}

void ZoomGesture::moveTo(QPoint pos, bool shift, bool ctrl) {
    // shift_ collects the movement made while Shift is held, so the cursor used for the factors
    // stays put and frame() translates the frame instead.
    if (shift) shift_ += pos - last_;
    last_ = pos;
    cursor_ = pos - shift_;
    ctrl_ = ctrl;
    const QPoint d = cursor_ - press_;
    if (dirX_ == 0 && std::abs(d.x()) > 15) dirX_ = d.x() > 0 ? 1 : -1;
    if (dirY_ == 0 && std::abs(d.y()) > 15) dirY_ = d.y() > 0 ? 1 : -1;
}

void ZoomGesture::factors(double& kx, double& ky) const {
    if (type_ == ZoomType::Box)
        boxFactors(kx, ky);
    else
        handleFactors(kx, ky);
}

void ZoomGesture::boxFactors(double& kx, double& ky) const {
    const double dx = std::abs(cursor_.x() - press_.x()), dy = std::abs(cursor_.y() - press_.y());
    kx = Directed(ZoomBoxFactor(dx, area_.width()), cursor_.x() >= press_.x() ? 1 : -1, dirX_);
    // Both axes use the area's width, so equal pixel drags give equal factors.
    ky = Directed(ZoomBoxFactor(dy, area_.width()), cursor_.y() >= press_.y() ? 1 : -1, dirY_);
    // A drag mostly along one axis zooms only that axis: with dx = 200, any dy below 50 keeps ky
    // at 1. Otherwise, without Ctrl, both axes take the larger factor.
    if (dy < dx / 10 + 30)
        ky = 1;
    else if (dx < dy / 10 + 30)
        kx = 1;
    else if (!ctrl_)
        kx = ky = std::max(kx, ky);
}

QPointF ZoomGesture::centre() const {
    auto inside = [](double c, int size) {
        return std::clamp(c, double(kCentreMargin), double(std::max(kCentreMargin, size - kCentreMargin)));
    };
    return {inside(area_.width() / 2.0, area_.width()), inside(area_.height() / 2.0, area_.height())};
}

void ZoomGesture::handleFactors(double& kx, double& ky) const {
    const QPointF c = centre();
    kx = HandleFactor(cursor_.x(), c.x(), area_.width());
    ky = HandleFactor(cursor_.y(), c.y(), area_.height());
    if (type_ == ZoomType::XOnly)
        ky = 1;
    else if (type_ == ZoomType::YOnly)
        kx = 1;
    else if (!ctrl_)
        kx = ky = std::max(kx, ky);
}

QRectF ZoomGesture::frame() const {
    double kx = 1, ky = 1;
    factors(kx, ky);
    const double w = area_.width(), h = area_.height();
    QRectF f;
    if (type_ == ZoomType::Box) {
        const double px = press_.x(), py = press_.y();
        f = QRectF(px - px / kx, py - py / ky, w / kx, h / ky);
    } else {
        const QPointF c = centre();
        // Handle frames scale about the centre: with kx = 0.5, width 400 and centre 200, the frame
        // spans 100..300.
        f = QRectF(c.x() - c.x() * kx, c.y() - c.y() * ky, w * kx, h * ky);
    }
    return f.translated(shift_.x() * f.width() / w, shift_.y() * f.height() / h);
}

bool ZoomGesture::changesArea() const {
    double kx = 1, ky = 1;
    factors(kx, ky);
    return kx != 1 || ky != 1 || !shift_.isNull();
}

ZoomArea ZoomGesture::area(const ScaleT& plane) const {
    const QRectF f = frame();
    const Extended a = plane.x.VtoWE(f.left()), b = plane.x.VtoWE(f.right());
    const Extended c = plane.y.VtoWE(f.bottom()), d = plane.y.VtoWE(f.top());
    if (type_ == ZoomType::Box) return {a, c, b, d};
    // The whole current area is mapped into the frame.
    auto spread = [](Extended low, Extended high, Extended from, Extended to, Extended& newLow,
                     Extended& newHigh) {
        // Finds the range whose part from..to maps onto low..high: with low 0, high 10, from 2.5
        // and to 7.5, k is 0.5 and the new range is -5..15.
        const Extended k = (to - from) / (high - low);
        newLow = low - (from - low) / k;
        newHigh = high + (high - to) / k;
    };
    ZoomArea result;
    spread(plane.x.Low, plane.x.High, a, b, result.xLow, result.xHigh);
    spread(plane.y.Low, plane.y.High, c, d, result.yLow, result.yHigh);
    return result;
}

} // namespace veltar
