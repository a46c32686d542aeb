/*
 * Draws ellipses and elliptic arcs, either through Qt's own path operations or, for very large
 * shapes on screen, by building only their visible part. Paint is the single entry: it rejects
 * degenerate or non-finite shapes, then picks PaintSmall or PaintHuge. PaintHuge finds where the
 * arc crosses a rectangle slightly larger than the drawing area (Huge::cuts), keeps the pieces
 * inside it, and fills the interior as the convex hull of the visible border points, corners and
 * clipped straight edges. ArcShape is shared by every step, and its at() fixes the screen
 * orientation that ParameterOf and the border crossings must match.
 */
#include "plot/points/Ellipse.h"

#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace veltar {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The diameter, in view units, above which a shape counts as huge on screen.
constexpr double kHugeExtent = 12000;

// An elliptic arc: centre, radii, the start parameter and the sweep (both in
// radians, anticlockwise on screen, so y grows by -ry sin t).
struct ArcShape {
    double cx, cy, rx, ry, start, sweep;
    int kind;
    // Screen y grows downward, so the sine term is subtracted to make growing t run anticlockwise.
    QPointF at(double t) const { return {cx + rx * std::cos(t), cy - ry * std::sin(t)}; }
    bool insideEllipse(QPointF q) const {
        const double u = (q.x() - cx) / rx, v = (q.y() - cy) / ry;
        // The small tolerance keeps points that lie exactly on the ellipse, such as clipped
        // corners or border crossings, counted as inside.
        return u * u + v * v <= 1 + 1e-9;
    }
};

// Inverse of ArcShape::at: scales the offset by the radii, then takes atan2, giving a parameter in
// (-π, π].
double ParameterOf(const ArcShape& s, double x, double y) {
    return std::atan2(-(y - s.cy) / s.ry, (x - s.cx) / s.rx);
}

// Maps t into [start, start + 2π).
double Normalised(const ArcShape& s, double t) {
    // Example: start = π/2 and t = -π/2 give d = fmod(-π, 2π) = -π, which becomes π, so the result
    // is 3π/2.
    double d = std::fmod(t - s.start, kTwoPi);
    if (d < 0) d += kTwoPi;
    return s.start + d;
}

bool DrawsOutline(const QPainter& canvas) {
    const QPen pen = canvas.pen();
    // A white pen counts as no outline, as does NoPen.
    return pen.style() != Qt::NoPen && BgrOf(pen.color()) != kWhiteBgr;
}

QPainterPath SmallPath(const ArcShape& s) {
    const QRectF box(s.cx - s.rx, s.cy - s.ry, 2 * s.rx, 2 * s.ry);
    // QPainterPath takes degrees, and its anticlockwise sense matches at().
    const double a = s.start * 180 / std::numbers::pi, sweep = s.sweep * 180 / std::numbers::pi;
    QPainterPath path;
    if (s.kind == kArcPie) {
        // A pie starts at the centre, so closing the subpath adds the two radii.
        path.moveTo(s.cx, s.cy);
        path.arcTo(box, a, sweep);
        path.closeSubpath();
    } else {
        // A chord or bare arc starts on the ellipse; only the chord is closed, which joins the two
        // ends.
        path.arcMoveTo(box, a);
        path.arcTo(box, a, sweep);
        if (s.kind == kArcChord) path.closeSubpath();
    }
    return path;
}

void PaintSmall(QPainter& canvas, const ArcShape& s, bool whole) {
    QPainterPath path;
    if (whole)
        path.addEllipse(QRectF(s.cx - s.rx, s.cy - s.ry, 2 * s.rx, 2 * s.ry));
    else
        path = SmallPath(s);
    // A bare arc is never filled, but a whole ellipse always is when a brush is set.
    const bool closed = whole || s.kind != kArcOnly;
    if (closed && canvas.brush().style() != Qt::NoBrush) canvas.fillPath(path, canvas.brush());
    if (DrawsOutline(canvas)) canvas.strokePath(path, canvas.pen());
}

// The huge case: the visible rectangle is the area grown by a margin that
// hides the pen's ends.
struct Huge {
    const ArcShape& s;
    QRectF r;

    bool inside(QPointF q) const {
        return q.x() >= r.left() && q.x() <= r.right() && q.y() >= r.top() && q.y() <= r.bottom();
    }

    // The parameters where the arc crosses the rectangle's border, with its ends.
    std::vector<double> cuts() const {
        // Both ends are kept, so the pieces cover the arc from start to start + sweep.
        std::vector<double> t{s.start, s.start + s.sweep};
        auto add = [&](double v) {
            const double n = Normalised(s, v);
            // Crossings outside the sweep are dropped.
            if (n < s.start + s.sweep) t.push_back(n);
        };
        for (double xe : {r.left(), r.right()}) {
            const double c = (xe - s.cx) / s.rx;
            // On a vertical border x = xe, cos t = (xe - cx)/rx, which has the two solutions
            // ±acos.
            if (std::fabs(c) <= 1) add(std::acos(c)), add(-std::acos(c));
        }
        for (double ye : {r.top(), r.bottom()}) {
            const double c = (s.cy - ye) / s.ry;
            // On a horizontal border y = ye, sin t = (cy - ye)/ry, which has the two solutions
            // asin and π - asin.
            if (std::fabs(c) <= 1) add(std::asin(c)), add(std::numbers::pi - std::asin(c));
        }
        std::sort(t.begin(), t.end());
        return t;
    }

    // The visible pieces of the arc as polylines of short straight pieces.
    std::vector<QPolygonF> pieces() const {
        std::vector<QPolygonF> out;
        const std::vector<double> t = cuts();
        const double radius = std::max(s.rx, s.ry);
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            const double u = t[i], v = t[i + 1];
            // Between two successive cuts the arc is wholly inside or wholly outside the
            // rectangle, so testing the midpoint decides the whole interval.
            if (v - u <= 0 || !inside(s.at((u + v) / 2))) continue;
            // About one straight segment per two units of arc length, clamped to 2..20000.
            // Example: a quarter turn of radius 10000 gives ceil(π/2 · 5000) = 7854 segments.
            const int n = int(std::clamp(std::ceil((v - u) * radius / 2), 2.0, 20000.0));
            QPolygonF piece;
            for (int k = 0; k <= n; ++k) piece << s.at(u + (v - u) * k / n);
            out.push_back(piece);
        }
        return out;
    }
};

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when it misses.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this border is rejected only when it lies wholly outside it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const QPointF a0 = a;
    // a0 keeps the original start, because a is overwritten before b is computed.
    a = a0 + (b - a0) * t0;
    b = a0 + (b - a0) * t1;
    return true;
}

// The straight edges of a pie (two radii) or a chord.
std::vector<QLineF> Edges(const ArcShape& s) {
    const QPointF p = s.at(s.start), q = s.at(s.start + s.sweep), c(s.cx, s.cy);
    if (s.kind == kArcPie) return {QLineF(c, p), QLineF(c, q)};
    if (s.kind == kArcChord) return {QLineF(p, q)};
    return {};
}

double Cross(QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

QPolygonF ConvexHull(std::vector<QPointF> p) {
    std::sort(p.begin(), p.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    // Fewer than three points give no hull, and FillConvex then draws nothing.
    if (p.size() < 3) return {};
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The last point pushed repeats the first and is removed.
    h.resize(k - 1);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// Whether q lies in the closed shape (ellipse, pie of at most π, or chord).
bool InShape(const ArcShape& s, QPointF q) {
    if (!s.insideEllipse(q)) return false;
    if (s.sweep >= kTwoPi) return true;
    if (s.kind == kArcPie) return Normalised(s, ParameterOf(s, q.x(), q.y())) <= s.start + s.sweep + 1e-12;
    const QPointF a = s.at(s.start), b = s.at(s.start + s.sweep), m = s.at(s.start + s.sweep / 2);
    // For a chord, q must lie on the same side of the chord as the arc's midpoint.
    return Cross(a, b, q) * Cross(a, b, m) >= 0;
}

// The visible part of a convex shape: everything that lies on its border
// inside the rectangle, joined by the convex hull.
void FillConvex(QPainter& canvas, const ArcShape& s, const QRectF& r) {
    // The visible part of a convex shape is the shape cut by the rectangle, which is itself
    // convex, so the hull of its boundary points inside the rectangle reproduces it.
    const Huge huge{s, r};
    std::vector<QPointF> points;
    for (const QPolygonF& piece : huge.pieces()) points.insert(points.end(), piece.begin(), piece.end());
    for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (InShape(s, corner)) points.push_back(corner);
    for (QLineF edge : Edges(s)) {
        QPointF a = edge.p1(), b = edge.p2();
        if (ClipSegment(a, b, r)) points.insert(points.end(), {a, b});
    }
    const QPolygonF hull = ConvexHull(points);
    if (hull.size() < 3) return;
    const QPen pen = canvas.pen();
    // The fill is drawn without a pen, so the hull's clipped edges along the rectangle never show
    // a stroke. The pen is restored afterwards.
    canvas.setPen(Qt::NoPen);
    canvas.drawPolygon(hull);
    canvas.setPen(pen);
}

void PaintHuge(const ScaleT& plane, QPainter& canvas, const ArcShape& s) {
    // The margin, twice the pen width plus 4 units, places the cut ends of the outline outside the
    // drawing area.
    const double margin = 2 * canvas.pen().widthF() + 4;
    const QRectF r(-margin, -margin, plane.x.VHigh + 2 * margin, plane.y.VHigh + 2 * margin);
    // A whole ellipse (sweep 2π) is filled even when its kind is a bare arc.
    const bool closed = s.kind != kArcOnly || s.sweep >= kTwoPi;
    if (closed && canvas.brush().style() != Qt::NoBrush) {
        // A pie wider than a half turn is not convex: fill it as two halves.
        if (s.kind == kArcPie && s.sweep > std::numbers::pi && s.sweep < kTwoPi) {
            ArcShape first = s, second = s;
            // Each half is at most π, so each half is convex.
            first.sweep = second.sweep = s.sweep / 2;
            second.start = s.start + s.sweep / 2;
            FillConvex(canvas, first, r);
            FillConvex(canvas, second, r);
        } else {
            FillConvex(canvas, s, r);
        }
    }
    if (!DrawsOutline(canvas)) return;
    // The outline is drawn as the visible polylines plus the clipped straight edges of a pie or
    // chord.
    for (const QPolygonF& piece : Huge{s, r}.pieces()) canvas.drawPolyline(piece);
    for (QLineF edge : Edges(s)) {
        QPointF a = edge.p1(), b = edge.p2();
        if (ClipSegment(a, b, r)) canvas.drawLine(QLineF(a, b));
    }
}

void Paint(const ScaleT& plane, QPainter& canvas, ArcShape s, bool whole) {
    // The negated comparisons also reject NaN radii.
    if (!(s.rx > 0) || !(s.ry > 0) || !std::isfinite(s.rx) || !std::isfinite(s.ry) || !std::isfinite(s.cx) ||
        !std::isfinite(s.cy))
        return;
    // Only on screen (ResolutionFactor 1): exported pictures always use the canvas operations.
    const bool huge = Plot().ResolutionFactor == 1 && std::max(s.rx, s.ry) * 2 > kHugeExtent;
    if (!huge) {
        PaintSmall(canvas, s, whole);
        return;
    }
    const QBrush brush = canvas.brush();
    PaintHuge(plane, canvas, s);
    canvas.setBrush(brush);
}

} // namespace

void ellipse1(const ScaleT& plane, QPainter& canvas, Extended x1, Extended y1, Extended x2, Extended y2) {
    // The box corners may come in any order, because the radii use the absolute differences.
    const ArcShape s{double(x1 + x2) / 2,
                     double(y1 + y2) / 2,
                     double(std::fabs(x2 - x1)) / 2,
                     double(std::fabs(y2 - y1)) / 2,
                     0,
                     kTwoPi,
                     kArcOnly};
    Paint(plane, canvas, s, true);
}

void arc1(const ScaleT& plane, QPainter& canvas, Extended x1, Extended y1, Extended x2, Extended y2,
          Extended x3, Extended y3, Extended x4, Extended y4, int arctype) {
    // An arctype other than 1 or 2 gives a bare arc.
    ArcShape s{double(x1 + x2) / 2,
               double(y1 + y2) / 2,
               double(std::fabs(x2 - x1)) / 2,
               double(std::fabs(y2 - y1)) / 2,
               0,
               0,
               arctype == kArcPie || arctype == kArcChord ? arctype : kArcOnly};
    // Checked here as well as in Paint because ParameterOf divides by the radii.
    if (!(s.rx > 0) || !(s.ry > 0)) return;
    s.start = ParameterOf(s, double(x3), double(y3));
    const double end = ParameterOf(s, double(x4), double(y4));
    // Example: a start point to the right of the centre (t = 0) and an end point straight above it
    // (t = π/2) give a sweep of π/2.
    s.sweep = Normalised(s, end) - s.start;
    // Coinciding rays give a zero sweep, which becomes a whole turn.
    if (s.sweep <= 1e-12) s.sweep = kTwoPi;
    Paint(plane, canvas, s, false);
}

} // namespace veltar
