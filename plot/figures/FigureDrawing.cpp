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

constexpr std::int32_t kRubberBandColour = 0x55AAAA;
constexpr double kHighlight = 0.85;

struct Geometry {
    int count = 0;
    TDrawPoints p{};
    TDrawPointsE e{};
    Extended rr = 0;
};

QPointF F(QPoint p) {
    return QPointF(p);
}

double LabelUnit() {
    return double(LabelFontPixels()) * Plot().ResolutionFactor;
}

// A copy of the pen with flat ends; false when it draws nothing.
bool FlatPen(QPainter& canvas) {
    QPen pen = canvas.pen();
    if (pen.style() == Qt::NoPen || BgrOf(pen.color()) == kWhiteBgr) return false;
    pen.setCosmetic(false);
    pen.setWidthF(std::max(1.0, pen.widthF()));
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    return true;
}

void Arrow(QPainter& canvas, QPoint p0, QPoint p1, double pw) {
    const double L = std::hypot(double(p1.x() - p0.x()), double(p1.y() - p0.y()));
    if (L == 0) return;
    double h = 0.6 * LabelUnit() + 3 * pw;
    const QPointF u = (F(p1) - F(p0)) / L, n(-u.y(), u.x());
    const QPointF shaftEnd = F(p0) + u * (L - 9 * h / 13);
    GeoPolylineCap(canvas, QPolygon({p0, QPoint(RoundHalfUp(shaftEnd.x()), RoundHalfUp(shaftEnd.y()))}));
    h = std::min(h, 0.75 * L);
    const QPointF base = F(p0) + u * (L - h);
    const QPen pen = canvas.pen();
    const QBrush brush = canvas.brush();
    if (BgrOf(pen.color()) != kWhiteBgr && pen.style() != Qt::NoPen) {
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
    Extended ax, ay, bx, by, cx, cy;
    list.getPos(s.vertex[0], ax, ay);
    list.getPos(s.vertex[1], bx, by);
    list.getPos(s.vertex[2], cx, cy);
    const Extended a1 = ax - bx, a2 = ay - by, b1 = cx - bx, b2 = cy - by;
    double t1 = std::atan2(double(a2), double(a1)), t2 = std::atan2(double(b2), double(b1));
    if (t2 < t1) t2 += 2 * std::numbers::pi;
    const Extended cross = a1 * b2 - b1 * a2, dot = a1 * b1 + a2 * b2;
    double mid = (t1 + t2) / 2;
    const QPointF C(double(g.e[1].x), double(g.e[1].y));
    QPointF first = s.SegType == 8 ? F(g.p[0]) : QPointF(double(g.e[0].x), double(g.e[0].y));
    QPointF second = s.SegType == 8 ? F(g.p[3]) : QPointF(double(g.e[2].x), double(g.e[2].y));
    if (NearlyEqual(t2, t1)) second = first;
    if (Settings().AngleArea == 2 && cross < 0) {
        mid += std::numbers::pi;
        std::swap(first, second);
    }
    const double factor = Plot().ResolutionFactor;
    double rx, ry;
    if (s.SegType == 8) {
        rx = ry = RoundHalfUp(TheDocument().options.ArcSize * Screen().DrawingScale()) * factor;
    } else {
        rx = double(plane.x.WtoVRE(g.rr));
        ry = double(plane.y.WtoVRE(g.rr));
    }
    const double growth = 1.5 * pw;
    const int mask = s.Lstyle2 + 1;
    const double labelRadius = (s.SegType == 8 ? rx + 3 * growth : rx) + RoundHalfUp(0.6 * LabelUnit());
    const QPoint label(RoundHalfUp(C.x() + labelRadius * std::cos(mid)),
                       RoundHalfUp(C.y() - labelRadius * std::sin(mid)));
    if (cross == 0 && dot >= 0) return label;
    auto arc = [&](double x, double y, int kind) {
        arc1(plane, canvas, C.x() - x, C.y() - y, C.x() + x, C.y() + y, first.x(), first.y(), second.x(),
             second.y(), kind);
    };
    const QPen pen = canvas.pen();
    if (fillInterior) {
        double grown = 0;
        if (s.SegType == 8)
            for (int bit : {1, 2, 4}) {
                if (mask & bit) break;
                grown += growth;
            }
        canvas.setPen(Qt::NoPen);
        arc(rx + grown, ry + grown, s.SegType == 8 ? kArcPie : kArcChord);
        canvas.setPen(pen);
    }
    canvas.setBrush(Qt::NoBrush);
    if (s.SegType == 8) {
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
    const QPointF mid = (F(p1) + 3 * c1 + 3 * c2 + F(p2)) / 8;
    const double k = LabelUnit() / 2;
    return QPoint(RoundHalfUp(mid.x() + u.y() * k), RoundHalfUp(mid.y() - u.x() * k));
}

QPolygon Points(const Geometry& g, int from, int to) {
    QPolygon polygon;
    for (int i = from; i < to; ++i) polygon << g.p[i];
    return polygon;
}

} // namespace

void TSegments::Show(ScaleT& plane, QPainter& canvas, int ItemNo, bool NowOn, bool PaintQ, bool XorON,
                     bool AImageOn, bool draggableview) {
    if (ItemNo < 1 || ItemNo > lastSegmentNo()) return;
    const Tsegment s = SItem(ItemNo);
    Geometry g;
    if (!s.visible || !GetEndPointPos(plane, ItemNo, g.count, g.p, g.e, g.rr)) return;
    const bool drawsFigure = NowOn || AImageOn || s.AImage || XorON;
    const bool drawsCaption = s.LabelAimage || (NowOn && !XorON && !draggableview);
    if (!drawsFigure && !drawsCaption) return;
    std::int32_t line = s.Colorno, fill = s.DcolorNo;
    if (XorON)
        line = kRubberBandColour, fill = kWhiteBgr;
    else if (draggableview)
        line = LightenColour(s.Colorno, kHighlight), fill = kWhiteBgr;
    else if (!NowOn)
        line = AfterimageColour(s.Colorno), fill = PaintQ ? AfterimageColour(s.DcolorNo) : kWhiteBgr;
    if (!NowOn && !AImageOn && !s.AImage && !XorON) line = fill = kWhiteBgr;
    double pw = PixelWidth(XorON ? kMaxWidthNumber : s.Lwidth, Screen().DrawingScale());
    if (draggableview) pw += RoundHalfUp(9 * Screen().ScreenScale);
    pw *= Plot().ResolutionFactor;
    if (!XorON) line = DisplayColour(line), fill = DisplayColour(fill);
    const QPen savedPen = canvas.pen();
    const QBrush savedBrush = canvas.brush();
    const QPainter::CompositionMode savedMode = canvas.compositionMode();
    if (XorON) canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.setPen(QPen(ColourOf(line), pw, draggableview ? Qt::SolidLine : LineStyleToPen(s.Lstyle)));
    canvas.setBrush(XorON ? QBrush(Qt::NoBrush) : InteriorBrush(s.PtnNo, fill));
    const bool interior = canvas.brush().style() != Qt::NoBrush && fill != kWhiteBgr;
    QPoint label =
        g.count >= 2 ? QPoint(RoundHalfUp((g.e[0].x + g.e[1].x) / 2), RoundHalfUp((g.e[0].y + g.e[1].y) / 2))
                     : QPoint();
    bool captioned = true;
    switch (s.SegType) {
    case 1:
    case 2:
        GeoPolylineCap(canvas, Points(g, 0, 2));
        break;
    case 9: {
        GeoPolylineCap(canvas, Points(g, 0, 2));
        const double L = std::hypot(double(g.p[1].x() - g.p[0].x()), double(g.p[1].y() - g.p[0].y()));
        QFont font = CellFont(kSerifFamily, RoundHalfUp(LabelUnit()));
        const double w = ScaledTextWidth(QStringLiteral("W"), font);
        captioned = L != 0 && L >= 3 * w;
        if (captioned) {
            const QPointF q = F(g.p[0]) + (L - 2 * w) / L * (F(g.p[1]) - F(g.p[0]));
            label = QPoint(RoundHalfUp(q.x()), RoundHalfUp(q.y()));
        }
        break;
    }
    case 3:
        Arrow(canvas, g.p[0], g.p[1], pw);
        break;
    case 5:
        GeoPolygon(canvas, QPolygon({g.p[0], QPoint(g.p[1].x(), g.p[0].y()), g.p[1],
                                     QPoint(g.p[0].x(), g.p[1].y())}));
        break;
    case 6:
    case 7: {
        if (s.SegType == 6)
            GeoPolylineCap(canvas, Points(g, 0, g.count));
        else
            GeoPolygon(canvas, Points(g, 0, g.count));
        Extended mx = 0, my = 0;
        const int n = VertexCount(s.vertex);
        for (int i = 0; i < n; ++i) {
            Extended x, y;
            getPos(s.vertex[i], x, y);
            mx += x / n, my += y / n;
        }
        label = QPoint(plane.x.WtoV(mx), plane.y.WtoV(my));
        break;
    }
    case 8:
    case 10:
        label = AngleMark(*this, plane, canvas, s, g, pw, interior);
        break;
    case 11: {
        bool drawn = false;
        const QPoint at = BracketArc(canvas, g.p[0], g.p[1], drawn);
        if (drawn) label = at;
        break;
    }
    case 12: {
        std::vector<QPoint> samples;
        getBezieCurveposSeg(plane, samples, ItemNo);
        GeoPolylineCap(canvas, QPolygon(QList<QPoint>(samples.begin(), samples.end())));
        if (samples.size() > 30) label = samples[30];
        break;
    }
    case 13:
        GeoPolyline(canvas, Points(g, 0, 4), true);
        label = QPoint(3 * g.p[1].x() - g.p[0].x() - g.p[3].x(), 3 * g.p[1].y() - g.p[0].y() - g.p[3].y());
        break;
    default:
        break;
    }
    canvas.setPen(savedPen);
    canvas.setBrush(savedBrush);
    canvas.setCompositionMode(savedMode);
    if (captioned && drawsCaption && !draggableview)
        DrawPointLabel(canvas, s.LabelPos, QString::fromStdU16String(s.Caption), mode::Plain, 0, label.y(),
                       label.x());
}

void TSegments::ShowAll(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    TColorSet& colours = TheDocument().CurrentColorSet;
    colours.SColor.fill(kWhite);
    colours.sDColor.fill(kWhite);
    colours.sLColor.fill(kWhite);
    const DocumentOptions& options = TheDocument().options;
    for (int item = 1; item <= lastSegmentNo(); ++item) {
        const Tsegment s = SItem(item);
        if (!AimageOnly) {
            if (options.DraggableView && Dragable(item))
                Show(plane, graph, item, true, true, false, false, true);
            Show(plane, graph, item, true, true, false, false, false);
        }
        const bool a = s.visible && (AImageOn || s.AImage), b = s.visible && (AImageOn || s.LabelAimage);
        if (!a && !b) continue;
        Show(plane, afterimage, item, false, options.AimgOfArea, false, AImageOn, false);
        if (AimageOnly) continue;
        if (a) colours.SColor[item] = s.Colorno, colours.sDColor[item] = s.DcolorNo;
        if (b) colours.sLColor[item] = 0;
    }
}

void TSegments::BShowAll(ScaleT& plane, QPainter& afterimage) {
    for (int item = 1; item <= lastSegmentNo(); ++item)
        if (SItem(item).AImage)
            Show(plane, afterimage, item, false, TheDocument().options.AimgOfArea, false, false, false);
}

} // namespace veltar
