// Hit-testing connected figures at a view position of the graph window.

#include "document/Document.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"
#include "plot/figures/FigureList.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/ViewClip.h"

#include <cmath>

namespace veltar {
namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The perpendicular distance is normalised by the taxicab length of the piece.
bool PairHit(QPoint A, QPoint B, QPoint M, FigureType type) {
    const double near = NearDistance();
    const double dx = A.x() - B.x(), dy = A.y() - B.y();
    const double d =
        std::fabs(dx) + std::fabs(dy) > 0
            ? std::fabs((A.y() - M.y()) * dx - (A.x() - M.x()) * dy) / (std::fabs(dx) + std::fabs(dy))
            : std::fabs(double(A.x() - M.x())) + std::fabs(double(A.y() - M.y()));
    switch (type) {
    case FigureType::Line:
        return d <= near;
    case FigureType::Ray:
        return d <= near && Sign(B.x() - A.x()) * (A.x() - M.x()) <= near &&
               Sign(B.y() - A.y()) * (A.y() - M.y()) <= near;
    case FigureType::Rectangle:
        return std::min(A.x(), B.x()) < M.x() && M.x() < std::max(A.x(), B.x()) &&
               std::min(A.y(), B.y()) < M.y() && M.y() < std::max(A.y(), B.y());
    default:
        return d <= near && M.x() >= std::min(A.x(), B.x()) - near &&
               M.x() <= std::max(A.x(), B.x()) + near && M.y() >= std::min(A.y(), B.y()) - near &&
               M.y() <= std::max(A.y(), B.y()) + near;
    }
}

bool AnyPairHit(const std::vector<QPoint>& points, QPoint M) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (PairHit(points[i], points[i + 1], M, FigureType::Segment)) return true;
    return false;
}

bool AngleHit(const ScaleT& plane, const TDrawPoints& p, QPoint M) {
    const double k = double(plane.x.ratio() / plane.y.ratio());
    const double dX = M.x() - p[1].x(), dY = (M.y() - p[1].y()) * k;
    double aX = p[0].x() - p[1].x(), aY = (p[0].y() - p[1].y()) * k;
    double cX = p[3].x() - p[2].x(), cY = (p[3].y() - p[2].y()) * k;
    const double r = std::hypot(aX, aY), near = NearDistance(), dd = dX * dX + dY * dY;
    if (dd < (r - near) * (r - near) || dd > (r + near) * (r + near)) return false;
    bool s = aX * cY - aY * cX > 0;
    if (s) std::swap(aX, cX), std::swap(aY, cY);
    s = s && Settings().AngleArea == 1;
    const bool inside = aX * dY - aY * dX <= 0 && cX * dY - cY * dX >= 0;
    return inside != s;
}

} // namespace

bool TSegments::ExistOn(ScaleT& plane, int ItemNo, int sx, int sy) const {
    int count = 0;
    TDrawPoints p{};
    TDrawPointsE e{};
    Extended rr = 0;
    if (!GetEndPointPos(plane, ItemNo, count, p, e, rr)) return false;
    const Tsegment s = DocumentFigures().SItem(ItemNo);
    const QPoint M(sx, sy);
    switch (s.SegType) {
    case FigureType::Angle:
    case FigureType::Arc:
        return AngleHit(plane, p, M);
    case FigureType::BracketArc: {
        // The bracket's control points, turned back into world positions and sampled.
        const double f = std::hypot(double(p[1].x() - p[0].x()), double(p[1].y() - p[0].y()));
        if (f == 0) return false;
        const double g = f / 3.5, ux = (p[1].x() - p[0].x()) / f, uy = (p[1].y() - p[0].y()) / f;
        const double m = std::min(std::max(150 / f, 0.625), 1.0), c = 1 / std::sqrt(m * m + 1),
                     sn = std::sqrt(1 - c * c);
        const QPointF c1(p[0].x() + g * (ux * c + uy * sn), p[0].y() + g * (uy * c - ux * sn));
        const QPointF c2(p[1].x() - g * (ux * c - uy * sn), p[1].y() - g * (uy * c + ux * sn));
        std::vector<TpointE> world;
        for (QPointF q : {QPointF(p[0]), c1, c2, QPointF(p[1])})
            world.push_back({plane.x.VtoWE(q.x()), plane.y.VtoWE(q.y())});
        std::vector<QPoint> samples;
        getBezieCurvepos(plane, world, samples);
        return AnyPairHit(samples, M);
    }
    case FigureType::Bezier: {
        std::vector<QPoint> samples;
        getBezieCurveposSeg(plane, samples, ItemNo);
        return AnyPairHit(samples, M);
    }
    default:
        for (int i = 0; i + 1 < count; ++i)
            if (PairHit(p[i], p[i + 1], M, s.SegType)) return true;
        return false;
    }
}

int TSegments::ExistOnNo(ScaleT& plane, int sx, int sy) const {
    for (int item = DocumentFigures().lastSegmentNo(); item >= 1; --item)
        if (DocumentFigures().SItem(item).visible && ExistOn(plane, item, sx, sy)) return item;
    return 0;
}

int TSegments::ExistOnDragNo(ScaleT& plane, int sx, int sy) const {
    for (int item = DocumentFigures().lastSegmentNo(); item >= 1; --item)
        if (DocumentFigures().SItem(item).visible && Dragable(item) && ExistOn(plane, item, sx, sy))
            return item;
    return 0;
}

} // namespace veltar
