/*
 * Draws the point objects (points, circles, and horizontal or vertical lines or strips) onto the
 * graph canvas and the afterimage canvas. DrawPntGraph visits point slots 1..kPntCount, skips
 * invisible, empty or non-finite ones, and draws marks, shapes (interior first, then outline, then
 * any highlight) and labels, while CanvasTargets decides which canvases receive them.
 * DrawPntGraph2 is a later pass that repaints hollow point marks from the document's point values
 * with white centres in SourceOver mode, so they cover what was drawn beneath them.
 */
#include "plot/points/PointGraph.h"

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/PenStyles.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/Ellipse.h"
#include "plot/points/InteriorBrush.h"
#include "plot/points/PointLabel.h"
#include "plot/raster/LinePrimitives.h"

#include <cmath>

namespace veltar {
namespace {

// The lightening amount passed to LightenColour for the halos of draggable objects.
constexpr double kHighlight = 0.85;
// Strips reach 10 units past each edge of the drawing area, so their ends stay off the picture.
constexpr int kStripOverhang = 10;

int ScaledWidth(int widthNumber) {
    // A width number becomes screen pixels at the drawing scale, then device units at the current
    // resolution factor.
    return PixelWidth(widthNumber, Screen().DrawingScale()) * Plot().ResolutionFactor;
}

QPen PenOf(std::int32_t colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(ColourOf(DisplayColour(colour)), width, style);
    return pen;
}

// One point being drawn: its value, record and view position.
struct PointDrawing {
    ScaleT& plane;
    const TPointValue& v;
    const TPointFunction& p;
    int slot;
    QPointF at;
    bool draggable;

    double markRadius() const {
        // Rounded to hundredths. Example: 3 pixels at factor 16 gives 48.00.
        return std::round(PixelWidth(v.PWidth, Screen().DrawingScale()) * Plot().ResolutionFactor * 100.0) /
               100;
    }
};

} // namespace

void DrawPointMark(QPainter& canvas, QPointF at, double radius, bool filled, std::int32_t colour,
                   bool highlighted) {
    if (colour == kWhiteBgr) return;
    // The halo is a lighter disc, 7 screen-scaled pixels wider in radius, drawn before the mark so
    // the mark lies on top.
    if (highlighted) {
        const std::int32_t light = LightenColour(colour, kHighlight);
        const double r = radius + 7 * Screen().ScreenScale;
        canvas.setPen(PenOf(light, 1));
        canvas.setBrush(ColourOf(DisplayColour(light)));
        canvas.drawEllipse(at, r, r);
    }
    // A hollow mark has a white centre and a width-0 pen, which Qt draws as a one-pixel cosmetic
    // line.
    canvas.setPen(PenOf(colour, filled ? 1 : 0));
    canvas.setBrush(filled ? ColourOf(DisplayColour(colour)) : QColor(Qt::white));
    canvas.drawEllipse(at, radius, radius);
}

namespace {

void DrawMarks(const PointDrawing& d, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    // A circle's centre mark is always filled. A point is filled only for PStyle 0.
    const bool filled = d.v.PStyle == 0 || d.v.kind == PointKind::Circle;
    const double radius = d.markRadius();
    if (!AimageOnly)
        DrawPointMark(graph, d.at, radius, filled, d.v.PColorNo,
                      d.draggable && TheDocument().options.DraggableView);
    // The afterimage copy is drawn when every object goes to afterimages or when the point asks
    // for it. It is never highlighted.
    if ((AImageOn || d.v.PAImage) && d.v.PColorNo != kWhiteBgr)
        DrawPointMark(afterimage, d.at, radius, filled, AfterimageColour(d.v.PColorNo), false);
}

void CircleOutline(const PointDrawing& d, QPainter& canvas, const QPen& pen, double rx, double ry) {
    canvas.setPen(pen);
    // The brush is cleared before the NoPen return, so nothing is filled either way.
    canvas.setBrush(Qt::NoBrush);
    if (pen.style() == Qt::NoPen) return;
    QPen geometric = pen;
    geometric.setCosmetic(false);
    // A non-cosmetic pen at least one unit wide, so a width-0 pen still has a real width.
    geometric.setWidthF(std::max(1.0, pen.widthF()));
    canvas.setPen(geometric);
    ellipse1(d.plane, canvas, d.at.x() - rx, d.at.y() - ry, d.at.x() + rx, d.at.y() + ry);
}

QRectF StripRect(const PointDrawing& d, double first, double second, bool horizontal) {
    const double w = d.plane.x.VHigh * Plot().ResolutionFactor, h = d.plane.y.VHigh * Plot().ResolutionFactor;
    // The two positions may come in either order.
    const double lo = std::min(first, second), hi = std::max(first, second);
    if (horizontal) return QRectF(QPointF(-kStripOverhang, lo), QPointF(w + kStripOverhang, hi));
    return QRectF(QPointF(lo, -kStripOverhang), QPointF(hi, h + kStripOverhang));
}

void LineOutline(const PointDrawing& d, QPainter& canvas, const QPen& pen, double first, double second,
                 bool horizontal) {
    canvas.setPen(pen);
    const QRectF r = StripRect(d, first, second, horizontal);
    for (double position : {first, second}) {
        // Clamped to ±1e6 so that rounding to int stays in range for positions far off the area.
        const double clamped = std::clamp(position, -1e6, 1e6);
        const QPoint a = horizontal ? QPoint(RoundHalfUp(r.left()), RoundHalfUp(clamped))
                                    : QPoint(RoundHalfUp(clamped), RoundHalfUp(r.top()));
        const QPoint b =
            horizontal ? QPoint(RoundHalfUp(r.right()), a.y()) : QPoint(a.x(), RoundHalfUp(r.bottom()));
        GeoPolyline(canvas, QPolygon({a, b}), false);
        // Equal positions give a single line.
        if (first == second) break;
    }
}

void Interior(const PointDrawing& d, QPainter& canvas, std::int32_t colour, bool circle, double rx, double ry,
              double first, double second, bool horizontal) {
    if (colour == kWhiteBgr) return;
    const QBrush brush = InteriorBrush(d.p.PtnNo, DisplayColour(colour));
    if (brush.style() == Qt::NoBrush) return;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(brush);
    // Circles go through ellipse1, so huge circles are still filled only where visible. A strip of
    // zero width has no interior.
    if (circle)
        ellipse1(d.plane, canvas, d.at.x() - rx, d.at.y() - ry, d.at.x() + rx, d.at.y() + ry);
    else if (first != second)
        canvas.drawRect(
            StripRect(d, std::clamp(first, -1e6, 1e6), std::clamp(second, -1e6, 1e6), horizontal));
    canvas.setBrush(Qt::NoBrush);
}

void DrawShape(const PointDrawing& d, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    const bool circle = d.v.kind == PointKind::Circle, horizontal = d.v.kind == PointKind::HorizontalLine;
    // A circle's outline uses its own colour, width and afterimage flag (R…); lines use the
    // point's (P…).
    const std::int32_t colour = circle ? d.v.RcolorNo : d.v.PColorNo;
    const int width = ScaledWidth(circle ? d.v.RWidth : d.v.PWidth);
    const bool toAfterimage = AImageOn || (circle ? d.v.RAImage : d.v.PAImage);
    const Qt::PenStyle style = LineStyleToPen(d.v.Lstyle);
    double rx = 0, ry = 0, first = 0, second = 0;
    if (circle) {
        // Each axis converts the radius separately, so the circle becomes an ellipse when the axes
        // are not square.
        rx = double(std::fabs(d.plane.x.WtoVRE(d.v.Prv)));
        ry = double(std::fabs(d.plane.y.WtoVRE(d.v.Prv)));
    } else if (horizontal) {
        first = d.at.y();
        // A line or strip runs from the point's own position to the converted Prv, which gives a
        // strip between them.
        second = double(d.plane.y.WtoVE(d.v.Prv));
    } else {
        first = d.at.x();
        second = double(d.plane.x.WtoVE(d.v.Prv));
    }
    const bool areas = TheDocument().options.AimgOfArea;
    // Under AimageOnly, white suppresses the graph interior.
    Interior(d, graph, AimageOnly ? kWhiteBgr : d.v.DcolorNo, circle, rx, ry, first, second, horizontal);
    // Afterimage interiors are drawn only when the document's AimgOfArea option is on.
    if (toAfterimage && areas)
        Interior(d, afterimage, d.v.DcolorNo == kWhiteBgr ? kWhiteBgr : AfterimageColour(d.v.DcolorNo),
                 circle, rx, ry, first, second, horizontal);
    auto outline = [&](QPainter& canvas, const QPen& pen) {
        if (circle)
            CircleOutline(d, canvas, pen, rx, ry);
        else
            LineOutline(d, canvas, pen, first, second, horizontal);
    };
    if (!AimageOnly && colour != kWhiteBgr) outline(graph, PenOf(colour, width, style));
    if (toAfterimage && colour != kWhiteBgr)
        outline(afterimage, PenOf(AfterimageColour(colour), width, style));
    const bool highlight =
        !AimageOnly && d.draggable && TheDocument().options.DraggableView && colour != kWhiteBgr;
    if (!highlight) return;
    const std::int32_t light = LightenColour(colour, kHighlight);
    // Lines get two halos, 12 and 9 screen-scaled units wider; circles get only the 9-unit one.
    // Both are drawn after the outline.
    if (!circle) outline(graph, PenOf(light, width + RoundHalfUp(12 * Screen().ScreenScale)));
    outline(graph, PenOf(LightenColour(light, kHighlight), width + RoundHalfUp(9 * Screen().ScreenScale)));
}

bool Finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

void DrawPntGraph(ScaleT& plane, QPainter& graph, QPainter& afterimage, const TPntValue& values,
                  CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointValue& v = values[slot];
        const TPointFunction& p = Doc().Pnt[slot];
        if (!p.visible || v.kind == PointKind::None) continue;
        const QPointF at(double(plane.x.WtoVE(v.pxv)), double(plane.y.WtoVE(v.Pyv)));
        if (!Finite(at)) continue;
        const PointDragFlags drag = Hooks().pointDragFlags(slot);
        // A circle's outline is draggable by its radius; a point or line is draggable by its
        // position. The centre mark below always uses the position flag.
        const bool draggable = v.kind == PointKind::Circle ? drag.radius : drag.position;
        const PointDrawing d{plane, v, p, slot, at, draggable};
        if (v.kind == PointKind::Point || v.kind == PointKind::Circle) {
            const PointDrawing mark{plane, v, p, slot, at, drag.position};
            DrawMarks(mark, graph, afterimage, targets);
        }
        if (v.kind >= PointKind::Circle && v.kind <= PointKind::VerticalLine)
            DrawShape(d, graph, afterimage, targets);
        const QString caption = QString::fromStdU16String(p.Caption);
        const double limit = Plot().PixelLimit();
        // The label position is clamped to ±PixelLimit before rounding to int.
        const int X = RoundHalfUp(std::clamp(at.x(), -limit, limit)),
                  Y = RoundHalfUp(std::clamp(at.y(), -limit, limit));
        if (!AimageOnly) DrawPointLabel(graph, v.LabelPos, caption, slot, p.kind, Y, X);
        // Labels go to the afterimage whenever LabelAimage is set, even when the graph label is
        // suppressed.
        if (v.LabelAimage) DrawPointLabel(afterimage, v.LabelPos, caption, slot, p.kind, Y, X);
    }
    // Leaves the graph painter with a black one-unit pen and no brush.
    graph.setPen(QPen(Qt::black, 1));
    graph.setBrush(Qt::NoBrush);
}

void DrawPntGraph2(ScaleT& plane, QPainter& canvas) {
    const QPainter::CompositionMode mode = canvas.compositionMode();
    // SourceOver lets the white centres cover what lies below, whatever composition mode the
    // canvas was in. The mode is restored at the end.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int factor = Plot().ResolutionFactor;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointValue& v = Doc().PntValue[slot];
        if (!Doc().Pnt[slot].visible || v.kind != PointKind::Point || v.PStyle == 0 ||
            v.PColorNo == kWhiteBgr)
            continue;
        const QPointF at(double(plane.x.WtoVE(v.pxv)), double(plane.y.WtoVE(v.Pyv)));
        if (!Finite(at)) continue;
        const double radius =
            RoundHalfUp(RoundHalfUp(2.0 * PixelWidth(v.PWidth, Screen().DrawingScale()) * factor) / 2.0);
        // PStyle 1 strokes with width number 1; any other hollow style uses width number 2.
        canvas.setPen(PenOf(v.PColorNo, PixelWidth(v.PStyle == 1 ? 1 : 2, Screen().DrawingScale()) * factor));
        canvas.setBrush(Qt::white);
        canvas.drawEllipse(at, radius, radius);
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.setCompositionMode(mode);
}

} // namespace veltar
