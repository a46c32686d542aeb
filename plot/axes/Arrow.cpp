/*
 * Draws a shaft and a filled four-cornered head (notch, side, tip, side) along p0 to p1, computed
 * in floating point and rounded half up to view pixels.
 */
#include "plot/axes/Arrow.h"

#include "engine/values/Numeric.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/raster/LinePrimitives.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

QPoint Rounded(double x, double y) {
    return {RoundHalfUp(x), RoundHalfUp(y)};
}

} // namespace

void DrawArrow(QPainter& canvas, QPoint p0, QPoint p1, double ratio) {
    const QPen pen = canvas.pen();
    const double length = std::hypot(double(p1.x() - p0.x()), double(p1.y() - p0.y()));
    if (length == 0) return;
    double head = 0.6 * LabelFontPixels() * Plot().ResolutionFactor + 3 * pen.width();
    const double dx = (p1.x() - p0.x()) / length, dy = (p1.y() - p0.y()) / length;
    // The shaft ends inside the head's notch, measured before the head is capped.
    const double shaft = length - 9 * head / 13;
    const QPoint notch = Rounded(p0.x() + shaft * dx, p0.y() + shaft * dy);
    // With a 10-pixel font, factor 1 and pen width 1, head is 9; on a 100-pixel line the notch
    // lies 93.8 along, and the back corners lie at 91, 9 / ratio off the line.
    head = std::min(head, 0.75 * length);
    const double back = length - head, side = head / ratio;
    const QPoint left = Rounded(p0.x() + back * dx + side * dy, p0.y() + back * dy - side * dx);
    const QPoint right = Rounded(p0.x() + back * dx - side * dy, p0.y() + back * dy + side * dx);
    GeoPolylineCap(canvas, QPolygon({p0, notch}));
    QPen outline = pen;
    // A zero-width pen is cosmetic, so the head's outline is not widened by the canvas pen.
    outline.setWidth(0);
    canvas.setPen(outline);
    canvas.setBrush(pen.color());
    GeoPolygon(canvas, QPolygon({notch, right, p1, left}));
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(pen);
}

} // namespace veltar
