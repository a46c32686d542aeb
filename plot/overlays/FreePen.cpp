/*
 * Keeps the free pen's points in world coordinates in one vector, with drawOn_ marking where the
 * stroke being drawn begins. Points are appended raw while drawing; Interpolate then replaces the
 * current stroke with evenly spaced samples and moves drawOn_ past it. remove deletes the points
 * inside a view rectangle while keeping drawOn_ on the same stroke. Drawing converts each point
 * back to view coordinates and paints one circle per point, opaque for odd colour numbers and a
 * checkerboard marker for even ones.
 */
#include "plot/overlays/FreePen.h"

#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <QBrush>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace veltar {

namespace {

constexpr std::array<QRgb, kPenColours> kPenColourValues = {
    0xFFFF00, // yellow marker
    0x000000, // black
    0x00C0FF, // light blue marker
    0xE00000, // red
    0x80FF00, // light green marker
    0x0000E0, // blue
    0xFF80C0, // pink marker
    0x008000, // green
};

// An 8 x 8 checkerboard of `on` and `off`.
QBrush Checkerboard(QColor on, QColor off) {
    QImage stamp(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) stamp.setPixelColor(x, y, (x + y) % 2 == 0 ? on : off);
    return QBrush(stamp);
}

} // namespace

QColor PenColour(int colorno) {
    // Out-of-range numbers clamp to 0 or 7, so any number still yields a colour.
    return QColor(kPenColourValues[std::size_t(std::clamp(colorno, 0, kPenColours - 1))]);
}

void TfreePen::init() {
    points_.clear();
    drawOn_ = 0;
}

void TfreePen::add(Extended x1, Extended y1, std::uint8_t colorno1, std::uint8_t width1) {
    // Once 10000 points are held, further points, resampled ones included, are dropped silently.
    if (int(points_.size()) >= kMaxPenPoints) return;
    points_.push_back({x1, y1, colorno1, width1});
}

void TfreePen::remove(const ScaleT& plane, int x1, int y1, int x2, int y2) {
    const Extended ax = plane.x.VtoWE(x1), bx = plane.x.VtoWE(x2);
    const Extended ay = plane.y.VtoWE(y1), by = plane.y.VtoWE(y2);
    // The corners are ordered after conversion with min and max, so they may come in any order and
    // the direction of each axis mapping does not matter.
    const Extended left = std::min(ax, bx), right = std::max(ax, bx);
    const Extended bottom = std::min(ay, by), top = std::max(ay, by);
    auto inside = [&](const TPenPoint& p) {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    };
    // Counted before erasing: each removed point that lay before drawOn_ moves the start of the
    // current stroke one place earlier.
    const int removedBefore = int(std::count_if(points_.begin(), points_.begin() + drawOn_, inside));
    points_.erase(std::remove_if(points_.begin(), points_.end(), inside), points_.end());
    drawOn_ = std::max(0, drawOn_ - removedBefore);
}

void TfreePen::Interpolate(const ScaleT& plane) {
    // The stroke is copied out and the vector cut back to drawOn_, so the add calls below rebuild
    // it after the older strokes.
    const std::vector<TPenPoint> stroke(points_.begin() + drawOn_, points_.end());
    points_.resize(std::size_t(drawOn_));
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
        const TPenPoint& a = stroke[i];
        const TPenPoint& b = stroke[i + 1];
        // Example: width 6 gives 4 pixels; widths 0 and 1 give 0, which is replaced by 3.
        const int pixels = 2 * a.width / 3;
        const Extended f = plane.x.VtoWRE(pixels == 0 ? 3 : pixels);
        Extended d = std::hypot(b.x - a.x, b.y - a.y);
        if (d == 0) d = 1;
        // Example: a distance of 10 world units with f = 3 gives n = 3 and samples at 0, 3, 6 and
        // 9 along a to b, then b itself. Coincident points use d = 1 only to avoid dividing by
        // zero, and every sample then lies on a.
        const long n = long(std::trunc(d / f));
        for (long k = 0; k <= n; ++k)
            add(a.x + k * (b.x - a.x) * f / d, a.y + k * (b.y - a.y) * f / d, a.colorno, a.width);
        add(b.x, b.y, a.colorno, a.width);
    }
    // A single-point stroke has no segment, so it is added back as it was; an empty stroke adds
    // nothing.
    if (stroke.size() == 1) add(stroke[0].x, stroke[0].y, stroke[0].colorno, stroke[0].width);
    drawOn_ = int(points_.size());
}

void TfreePen::DrawPoint(ScaleT& plane, QPainter& canvas, int index) const {
    const TPenPoint& p = points_[std::size_t(index)];
    // Example: width 1 at factor 1 gives r = 3, so an opaque dot has radius 2 and a marker dot
    // radius 3.
    const int r = RoundHalfUp((p.width + 2) * Plot().ResolutionFactor);
    const QPointF centre(double(plane.x.WtoVE(p.x)), double(plane.y.WtoVE(p.y)));
    const QColor colour = PenColour(p.colorno);
    // save and restore keep the composition mode, pen and brush from leaking into the caller's
    // painter.
    canvas.save();
    canvas.setPen(Qt::NoPen);
    if (p.colorno % 2 == 1) {
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.setBrush(colour);
        canvas.drawEllipse(centre, r - 1, r - 1);
    } else {
        // Two raster passes with the same pattern origin make the marker. Pass one ORs the colour
        // into the on cells and black (no change) into the off cells; pass two ANDs the colour
        // into the on cells and white (no change) into the off cells. On cells end as (d | c) & c
        // = c and off cells keep their pixel, so every other pixel takes the colour.
        canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        canvas.setBrush(Checkerboard(colour, Qt::black));
        canvas.drawEllipse(centre, r, r);
        canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        canvas.setBrush(Checkerboard(colour, Qt::white));
        canvas.drawEllipse(centre, r, r);
    }
    canvas.restore();
}

void TfreePen::DrawLast(ScaleT& plane, QPainter& canvas) const {
    if (!points_.empty()) DrawPoint(plane, canvas, int(points_.size()) - 1);
}

void TfreePen::DrawAll(ScaleT& plane, QPainter& canvas) const {
    // Points are drawn in stored order, so later strokes cover earlier ones.
    for (int i = 0; i < int(points_.size()); ++i) DrawPoint(plane, canvas, i);
}

} // namespace veltar
