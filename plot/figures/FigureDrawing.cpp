// Drawing connected figures: colours and pens by layer and mode, the shapes
// of every figure type, and their captions.

#include "document/Document.h"
#include "document/PenStyles.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"
#include "plot/figures/FigureList.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/Ellipse.h"
#include "plot/points/InteriorBrush.h"
#include "plot/points/PointLabel.h"
#include "plot/points/ViewClip.h"
#include "plot/raster/LinePrimitives.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace veltar {
namespace {

// The line colour of a figure drawn in XOR mode, used without DisplayColour.
constexpr std::int32_t kRubberBandColour = 0x55AAAA;
constexpr double kHighlight = 0.85;

// Filled by GetEndPointPos: count points as view pixels p and extended view values e; rr is a
// world length that AngleMark turns into the radii of an arc figure.
struct Geometry {
    int count = 0;
    TDrawPoints p{};
    TDrawPointsE e{};
    Extended rr = 0;
};

QPointF F(QPoint p) {
    return QPointF(p);
}

// The label font size in view units, the base of arrowhead, caption and bracket offsets.
double LabelUnit() {
    return double(LabelFontPixels()) * Plot().ResolutionFactor;
}

// A copy of the pen with flat ends; false when it draws nothing.
bool FlatPen(QPainter& canvas) {
    // A white pen counts as drawing nothing, as does NoPen. Flat caps keep strokes from running
    // past their end points.
    QPen pen = canvas.pen();
    if (pen.style() == Qt::NoPen || BgrOf(pen.color()) == kWhiteBgr) return false;
    pen.setCosmetic(false);
    pen.setWidthF(std::max(1.0, pen.widthF()));
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    return true;
}

void Arrow(QPainter& canvas, QPoint p0, QPoint p1, double pw) {
    // Example: length 100, label unit 12, pen width 2 give h = 7.2 + 6 = 13.2; the shaft stops 9.1
    // short of the tip, inside the head, whose base lies 13.2 back with half-width 4.4. A
    // zero-length arrow draws nothing.
    const double L = std::hypot(double(p1.x() - p0.x()), double(p1.y() - p0.y()));
    if (L == 0) return;
    double h = 0.6 * LabelUnit() + 3 * pw;
    const QPointF u = (F(p1) - F(p0)) / L, n(-u.y(), u.x());
    const QPointF shaftEnd = F(p0) + u * (L - 9 * h / 13);
    GeoPolylineCap(canvas, QPolygon({p0, QPoint(RoundHalfUp(shaftEnd.x()), RoundHalfUp(shaftEnd.y()))}));
    // The cap to three quarters of the length comes after the shaft is drawn, so only the head
    // shrinks on short arrows.
    h = std::min(h, 0.75 * L);
    const QPointF base = F(p0) + u * (L - h);
    const QPen pen = canvas.pen();
    const QBrush brush = canvas.brush();
    if (BgrOf(pen.color()) != kWhiteBgr && pen.style() != Qt::NoPen) {
        // The head is filled in the pen colour with a hairline outline; pen and brush are put back
        // afterwards.
        canvas.setPen(QPen(pen.color(), 0));
        canvas.setBrush(pen.color());
        canvas.drawPolygon(QPolygonF({F(p1), base + n * (h / 3), base - n * (h / 3)}));
    }
    canvas.setPen(pen);
    canvas.setBrush(brush);
}

// The caption position of an angle or arc figure, and its drawing.
QPoint AngleMark(TSegments& list, ScaleT& plane, QPainter& canvas, const Tsegment& s, const Geometry& g,
                 double pw, bool fillInterior) {
    const bool angle = s.SegType == FigureType::Angle; // otherwise an arc
    Extended ax, ay, bx, by, cx, cy;
    list.getPos(s.vertex[0], ax, ay);
    list.getPos(s.vertex[1], bx, by);
    list.getPos(s.vertex[2], cx, cy);
    const Extended a1 = ax - bx, a2 = ay - by, b1 = cx - bx, b2 = cy - by;
    // t1 and t2 are the directions from vertex B to A and to C; raising t2 by a full turn makes
    // the sweep run counterclockwise from BA to BC, and mid bisects it.
    double t1 = std::atan2(double(a2), double(a1)), t2 = std::atan2(double(b2), double(b1));
    if (t2 < t1) t2 += 2 * std::numbers::pi;
    const Extended cross = a1 * b2 - b1 * a2, dot = a1 * b1 + a2 * b2;
    double mid = (t1 + t2) / 2;
    const QPointF C(double(g.e[1].x), double(g.e[1].y));
    QPointF first = angle ? F(g.p[0]) : QPointF(double(g.e[0].x), double(g.e[0].y));
    QPointF second = angle ? F(g.p[3]) : QPointF(double(g.e[2].x), double(g.e[2].y));
    if (NearlyEqual(t2, t1)) second = first;
    // With AngleArea 2 and a clockwise turn (cross < 0) that sweep exceeds π, so the mark moves to
    // the other side: the bisector turns by π and the arc's ends swap.
    if (Settings().AngleArea == 2 && cross < 0) {
        mid += std::numbers::pi;
        std::swap(first, second);
    }
    const double factor = Plot().ResolutionFactor;
    double rx, ry;
    if (angle) {
        // An angle mark has a fixed radius from ArcSize; an arc converts its world radius per
        // axis, so unequal axis scales give an ellipse.
        rx = ry = RoundHalfUp(TheDocument().options.ArcSize * Screen().DrawingScale()) * factor;
    } else {
        rx = double(plane.x.WtoVRE(g.rr));
        ry = double(plane.y.WtoVRE(g.rr));
    }
    const double growth = 1.5 * pw;
    // Bits 1, 2 and 4 of Lstyle2 + 1 choose which of three concentric rings are drawn, each 1.5
    // pen widths further out: Lstyle2 = 2 gives rings at r and r + growth.
    const int mask = s.Lstyle2 + 1;
    // The caption clears the outermost possible ring by 0.6 label units.
    const double labelRadius = (angle ? rx + 3 * growth : rx) + RoundHalfUp(0.6 * LabelUnit());
    const QPoint label(RoundHalfUp(C.x() + labelRadius * std::cos(mid)),
                       RoundHalfUp(C.y() - labelRadius * std::sin(mid)));
    // Sides pointing the same way, or of zero length, draw nothing and only give the caption
    // position.
    if (cross == 0 && dot >= 0) return label;
    auto arc = [&](double x, double y, int kind) {
        arc1(plane, canvas, C.x() - x, C.y() - y, C.x() + x, C.y() + y, first.x(), first.y(), second.x(),
             second.y(), kind);
    };
    const QPen pen = canvas.pen();
    if (fillInterior) {
        double grown = 0;
        if (angle)
            for (int bit : {1, 2, 4}) {
                if (mask & bit) break;
                grown += growth;
            }
        canvas.setPen(Qt::NoPen);
        arc(rx + grown, ry + grown, angle ? kArcPie : kArcChord);
        canvas.setPen(pen);
    }
    canvas.setBrush(Qt::NoBrush);
    if (angle) {
        // Angle rings are always solid, whatever the figure's line style.
        QPen solid = pen;
        solid.setStyle(Qt::SolidLine);
        canvas.setPen(solid);
        if (FlatPen(canvas)) {
            double r = 0;
            for (int bit : {1, 2, 4}) {
                if (mask & bit) arc(rx + r, ry + r, kArcOnly);
                r += growth;
            }
        }
    } else if (FlatPen(canvas)) {
        arc(rx, ry, kArcOnly);
    }
    canvas.setPen(pen);
    return label;
}

QPoint BracketArc(QPainter& canvas, QPoint p1, QPoint p2, bool& drawn) {
    const double f = std::hypot(double(p2.x() - p1.x()), double(p2.y() - p1.y()));
    drawn = f != 0;
    if (!drawn) return {};
    // A cubic from p1 to p2 whose control points lie f/3.5 from each end, turned off the chord by
    // an angle whose tangent is m: 45° up to a chord of 150, easing to about 32° (m = 0.625) from
    // 240 on.
    const double g = f / 3.5;
    const QPointF u = (F(p2) - F(p1)) / f;
    const double m = std::min(std::max(150 / f, 0.625), 1.0);
    const double c = 1 / std::sqrt(m * m + 1), s = std::sqrt(1 - c * c);
    auto rounded = [](QPointF q) { return QPointF(RoundHalfUp(q.x()), RoundHalfUp(q.y())); };
    const QPointF c1 = rounded(F(p1) + g * QPointF(u.x() * c + u.y() * s, u.y() * c - u.x() * s));
    const QPointF c2 = rounded(F(p2) - g * QPointF(u.x() * c - u.y() * s, u.y() * c + u.x() * s));
    const QPen pen = canvas.pen();
    if (PrepareGeoPen(canvas, false)) {
        QPainterPath path(F(p1));
        path.cubicTo(c1, c2, F(p2));
        canvas.drawPath(path);
    }
    canvas.setPen(pen);
    // The curve's point at parameter 1/2, moved half a label unit off the chord, places the
    // caption; drawn is false for coincident ends, and the caller then uses the midpoint.
    const QPointF mid = (F(p1) + 3 * c1 + 3 * c2 + F(p2)) / 8;
    const double k = LabelUnit() / 2;
    return QPoint(RoundHalfUp(mid.x() + u.y() * k), RoundHalfUp(mid.y() - u.x() * k));
}

QPolygon Points(const Geometry& g, int from, int to) {
    QPolygon polygon;
    for (int i = from; i < to; ++i) polygon << g.p[i];
    return polygon;
}

// Where a caption goes and whether the figure has one.
struct Caption {
    QPoint at;
    bool shown = true;
};

// A segment drawn with its length mark: the caption stands two letter widths
// before the end, and only on a segment at least three letters long.
Caption LengthMarkedSegment(QPainter& canvas, const Geometry& g) {
    GeoPolylineCap(canvas, Points(g, 0, 2));
    const double L = std::hypot(double(g.p[1].x() - g.p[0].x()), double(g.p[1].y() - g.p[0].y()));
    // Example: a 100-unit segment with a W 10 wide puts the caption at 80 along it; below 30 there
    // is none.
    const double w = ScaledTextWidth(QStringLiteral("W"), CellFont(kSerifFamily, RoundHalfUp(LabelUnit())));
    if (L == 0 || L < 3 * w) return {{}, false};
    const QPointF q = F(g.p[0]) + (L - 2 * w) / L * (F(g.p[1]) - F(g.p[0]));
    return {QPoint(RoundHalfUp(q.x()), RoundHalfUp(q.y()))};
}

// A polyline (open) or polygon (closed); the caption at the vertices' mean.
QPoint PolylineOrPolygon(const TSegments& list, ScaleT& plane, QPainter& canvas, const Tsegment& s,
                         const Geometry& g) {
    if (s.SegType == FigureType::Polyline)
        GeoPolylineCap(canvas, Points(g, 0, g.count));
    else
        GeoPolygon(canvas, Points(g, 0, g.count));
    // The caption is the mean of the vertices in world values, mapped to view; each term is
    // divided by n as it is added.
    Extended mx = 0, my = 0;
    const int n = VertexCount(s.vertex);
    for (int i = 0; i < n; ++i) {
        Extended x, y;
        list.getPos(s.vertex[i], x, y);
        mx += x / n, my += y / n;
    }
    return QPoint(plane.x.WtoV(mx), plane.y.WtoV(my));
}

QPoint Rectangle(QPainter& canvas, const Geometry& g, QPoint centre) {
    // An axis-parallel rectangle with p[0] and p[1] as opposite corners.
    GeoPolygon(canvas,
               QPolygon({g.p[0], QPoint(g.p[1].x(), g.p[0].y()), g.p[1], QPoint(g.p[0].x(), g.p[1].y())}));
    return centre;
}

QPoint RightAngleMark(QPainter& canvas, const Geometry& g) {
    GeoPolyline(canvas, Points(g, 0, 4), true);
    // 3·p1 − p0 − p3 is p1 moved by both p1 − p0 and p1 − p3: corner (10, 10) with legs to (0, 10)
    // and (10, 0) puts the caption at (20, 20).
    return QPoint(3 * g.p[1].x() - g.p[0].x() - g.p[3].x(), 3 * g.p[1].y() - g.p[0].y() - g.p[3].y());
}

// The pen and brush colours of a figure for the way it is drawn.
struct FigureColours {
    std::int32_t line;
    std::int32_t fill;
};

FigureColours ColoursOf(const Tsegment& s, const FigureShow& how) {
    // Precedence: XOR gives the rubber-band line and a white fill, the draggable highlight a
    // lightened line, an afterimage the afterimage colours with a fill only under PaintQ.
    FigureColours c{s.Colorno, s.DcolorNo};
    if (how.XorON)
        c = {kRubberBandColour, kWhiteBgr};
    else if (how.draggableview)
        c = {LightenColour(s.Colorno, kHighlight), kWhiteBgr};
    else if (!how.NowOn)
        c = {AfterimageColour(s.Colorno), how.PaintQ ? AfterimageColour(s.DcolorNo) : kWhiteBgr};
    // This condition is exactly the negation of Show's drawsFigure, so a figure drawn only for its
    // caption gets white in both colours.
    if (!how.NowOn && !how.AImageOn && !s.AImage && !how.XorON) c = {kWhiteBgr, kWhiteBgr};
    if (!how.XorON) c = {DisplayColour(c.line), DisplayColour(c.fill)};
    return c;
}

double PenWidthOf(const Tsegment& s, const FigureShow& how) {
    double pw = PixelWidth(how.XorON ? kMaxWidthNumber : s.Lwidth, Screen().DrawingScale());
    // XOR drawing uses the widest pen number; the draggable highlight adds 9 screen-scaled pixels.
    if (how.draggableview) pw += RoundHalfUp(9 * Screen().ScreenScale);
    return pw * Plot().ResolutionFactor;
}

// Restores the painter's pen, brush and composition mode when it goes.
class PainterState {
public:
    // Saves pen, brush and composition mode on construction; the destructor puts them back, so
    // every path out of a drawing block restores the painter.
    explicit PainterState(QPainter& canvas)
        : canvas_(canvas), pen_(canvas.pen()), brush_(canvas.brush()), mode_(canvas.compositionMode()) {}
    ~PainterState() {
        canvas_.setPen(pen_);
        canvas_.setBrush(brush_);
        canvas_.setCompositionMode(mode_);
    }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& canvas_;
    QPen pen_;
    QBrush brush_;
    QPainter::CompositionMode mode_;
};

// Draws the shape of figure ItemNo in the painter's pen and brush and tells
// where its caption goes.
Caption DrawShape(TSegments& list, ScaleT& plane, QPainter& canvas, int ItemNo, const Tsegment& s,
                  const Geometry& g, double pw, bool interior) {
    // The midpoint of the first two extended points, the default caption position; a null point
    // when fewer than two exist.
    const QPoint middle =
        g.count >= 2 ? QPoint(RoundHalfUp((g.e[0].x + g.e[1].x) / 2), RoundHalfUp((g.e[0].y + g.e[1].y) / 2))
                     : QPoint();
    switch (s.SegType) {
    case FigureType::Segment:
    case FigureType::Line:
        GeoPolylineCap(canvas, Points(g, 0, 2));
        return {middle};
    case FigureType::Arrow:
        Arrow(canvas, g.p[0], g.p[1], pw);
        return {middle};
    case FigureType::Rectangle:
        return {Rectangle(canvas, g, middle)};
    case FigureType::Polyline:
    case FigureType::Polygon:
        return {PolylineOrPolygon(list, plane, canvas, s, g)};
    case FigureType::Angle:
    case FigureType::Arc:
        return {AngleMark(list, plane, canvas, s, g, pw, interior)};
    case FigureType::Ray:
        return LengthMarkedSegment(canvas, g);
    case FigureType::BracketArc: {
        bool drawn = false;
        const QPoint at = BracketArc(canvas, g.p[0], g.p[1], drawn);
        return {drawn ? at : middle};
    }
    case FigureType::Bezier: {
        std::vector<QPoint> samples;
        list.getBezieCurveposSeg(plane, samples, ItemNo);
        GeoPolylineCap(canvas, QPolygon(QList<QPoint>(samples.begin(), samples.end())));
        // A curve caption goes at sample 30 when there are more than 30 samples.
        return {samples.size() > 30 ? samples[30] : middle};
    }
    case FigureType::RightAngle:
        return {RightAngleMark(canvas, g)};
    default:
        return {middle};
    }
}

} // namespace

void TSegments::Show(ScaleT& plane, QPainter& canvas, int ItemNo, const FigureShow& how) {
    if (ItemNo < 1 || ItemNo > DocumentFigures().lastSegmentNo()) return;
    const Tsegment s = DocumentFigures().SItem(ItemNo);
    Geometry g;
    // Invisible figures, and figures for which GetEndPointPos fails, draw nothing.
    if (!s.visible || !GetEndPointPos(plane, ItemNo, g.count, g.p, g.e, g.rr)) return;
    const bool drawsFigure = how.NowOn || how.AImageOn || s.AImage || how.XorON;
    const bool drawsCaption = s.LabelAimage || (how.NowOn && !how.XorON && !how.draggableview);
    if (!drawsFigure && !drawsCaption) return;
    const FigureColours colours = ColoursOf(s, how);
    const double pw = PenWidthOf(s, how);
    Caption caption;
    {
        // The block ends before the caption, so the caption is drawn with the painter as it was on
        // entry.
        const PainterState saved(canvas);
        // XOR composition makes a second identical drawing restore the pixels beneath.
        if (how.XorON) canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        canvas.setPen(
            QPen(ColourOf(colours.line), pw, how.draggableview ? Qt::SolidLine : LineStyleToPen(s.Lstyle)));
        canvas.setBrush(how.XorON ? QBrush(Qt::NoBrush) : InteriorBrush(s.PtnNo, colours.fill));
        // The interior is filled only with a real brush and a non-white fill; white counts as
        // none.
        const bool interior = canvas.brush().style() != Qt::NoBrush && colours.fill != kWhiteBgr;
        caption = DrawShape(*this, plane, canvas, ItemNo, s, g, pw, interior);
    }
    if (caption.shown && drawsCaption && !how.draggableview)
        DrawPointLabel(canvas, s.LabelPos, QString::fromStdU16String(s.Caption), mode::Plain, PointKind::None,
                       caption.at.y(), caption.at.x());
}

void TSegments::ShowAll(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    TColorSet& colours = TheDocument().CurrentColorSet;
    // The colour tables are reset to white on each pass and refilled below, by figure number, for
    // figures shown as afterimages.
    colours.SColor.fill(kWhite);
    colours.sDColor.fill(kWhite);
    colours.sLColor.fill(kWhite);
    const DocumentOptions& options = TheDocument().options;
    for (int item = 1; item <= DocumentFigures().lastSegmentNo(); ++item) {
        const Tsegment s = DocumentFigures().SItem(item);
        if (!AimageOnly) {
            // The draggable highlight is drawn first so the normal figure lies on top of it.
            if (options.DraggableView && Dragable(item)) Show(plane, graph, item, {.draggableview = true});
            Show(plane, graph, item, {});
        }
        // a: the figure goes to the afterimage canvas; b: its caption does.
        const bool a = s.visible && (AImageOn || s.AImage), b = s.visible && (AImageOn || s.LabelAimage);
        if (!a && !b) continue;
        Show(plane, afterimage, item, {.NowOn = false, .PaintQ = options.AimgOfArea, .AImageOn = AImageOn});
        // In afterimage-only mode the colour tables are left white.
        if (AimageOnly) continue;
        if (a) colours.SColor[item] = s.Colorno, colours.sDColor[item] = s.DcolorNo;
        if (b) colours.sLColor[item] = 0;
    }
}

void TSegments::BShowAll(ScaleT& plane, QPainter& afterimage) {
    // Only figures with their own afterimage flag are drawn, with AImageOn left off.
    for (int item = 1; item <= DocumentFigures().lastSegmentNo(); ++item)
        if (DocumentFigures().SItem(item).AImage)
            Show(plane, afterimage, item, {.NowOn = false, .PaintQ = TheDocument().options.AimgOfArea});
}

} // namespace veltar
