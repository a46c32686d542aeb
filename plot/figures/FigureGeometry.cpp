// The view geometry of a figure: vertex positions with the axis foot rule,
// the pieces converted by figure type, and the working points of angle and
// right-angle marks; and the sampling of Bézier figures.

#include "document/Document.h"
#include "engine/values/Numeric.h"
#include "plot/figures/FigureList.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/ViewClip.h"

#include <cmath>

namespace veltar {
namespace {

struct Piece {
    TpointE u, v;    // unclipped view positions of both ends
    TpointE cu, cv;  // clipped ends
    Extended length; // world length
};

TpointE UnitOf(TpointE d) {
    const Extended l = std::hypot(d.x, d.y);
    return l == 0 ? TpointE{0, 0} : TpointE{d.x / l, d.y / l};
}

// Polylines, polygons and angle marks need a position at every vertex (no
// axis, no horizontal or vertical line).
bool ThroughPositions(FigureType type) {
    return type == FigureType::Polyline || type == FigureType::Polygon || type == FigureType::Angle;
}

// The radius of angle marks in view units (right-angle marks use half of ArcSize).
Extended MarkRadius(double share) {
    const int r = RoundHalfUp(TheDocument().options.ArcSize * share * Screen().PresentationScale() *
                              Screen().ScreenScale);
    return Extended(r) * Plot().ResolutionFactor;
}

} // namespace

bool TSegments::drawable(ScaleT& plane, const Tsegment& s) const {
    const int n = VertexCount(s.vertex);
    if (n < 2) return false;
    const DocumentOptions& options = TheDocument().options;
    for (int i = 0; i < n; ++i) {
        const int c = s.vertex[i];
        if (c == VertexXAxis || c == VertexYAxis) {
            if (options.ShowSync && !(c == VertexXAxis ? plane.x.AxesVisible : plane.y.AxesVisible))
                return false;
            if (ThroughPositions(s.SegType)) return false;
            continue;
        }
        if (c < 1 || c > kPntCount || SPvalue[c].kind == PointKind::None) return false;
        if (options.ShowSync && !Doc().Pnt[c].visible) return false;
        const bool position = SPvalue[c].kind == PointKind::Point || SPvalue[c].kind == PointKind::Circle;
        if (ThroughPositions(s.SegType) && !position) return false;
    }
    for (int i = 0; i + 1 < n; ++i) {
        const int a = s.vertex[i], b = s.vertex[i + 1];
        if (s.SegType == FigureType::Rectangle) {
            if ((xLike(a) && yLike(b)) || (yLike(a) && xLike(b))) return false;
        } else if ((xLike(a) || yLike(a)) && (xLike(b) || yLike(b))) {
            return false;
        }
    }
    return true;
}

bool TSegments::GetEndPointPos(ScaleT& plane, int ItemNo, int& DrawPointCount, TDrawPoints& PntPos,
                               TDrawPointsE& pntposE, Extended& rr) const {
    if (ItemNo < 1 || ItemNo > DocumentFigures().lastSegmentNo()) return false;
    const Tsegment s = DocumentFigures().SItem(ItemNo);
    if (!drawable(plane, s)) return false;
    std::vector<int> codes(s.vertex.begin(), s.vertex.begin() + VertexCount(s.vertex));
    if (s.SegType == FigureType::Polygon) codes.push_back(codes.front());
    std::vector<TpointE> work;
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        Extended xu, yu, xv, yv;
        getPos(codes[i], xu, yu);
        getPos(codes[i + 1], xv, yv);
        if (xLike(codes[i]))
            xu = xv;
        else if (yLike(codes[i]))
            yu = yv;
        else if (xLike(codes[i + 1]))
            xv = xu;
        else if (yLike(codes[i + 1]))
            yv = yu;
        // Measured after the foot rule: a line's missing coordinate is no position.
        const Extended square = (xv - xu) * (xv - xu) + (yv - yu) * (yv - yu);
        const Extended length = square < 1e-17L ? 0 : std::sqrt(square);
        if (s.SegType == FigureType::Rectangle) {
            const bool xl = xLike(codes[i]) || xLike(codes[i + 1]),
                       yl = yLike(codes[i]) || yLike(codes[i + 1]);
            if (xl) {
                const Extended w = (plane.x.High - plane.x.Low) / 5;
                xu = plane.x.Low - w, xv = plane.x.High + w;
            }
            if (yl) {
                const Extended w = (plane.y.High - plane.y.Low) / 5;
                yu = plane.y.Low - w, yv = plane.y.High + w;
            }
        }
        if (i == 0) rr = length;
        pntposE[i] = {plane.x.WtoVE(xu), plane.y.WtoVE(yu)};
        pntposE[i + 1] = {plane.x.WtoVE(xv), plane.y.WtoVE(yv)};
        TpointE a, b;
        if (!GetWtoVSegE(plane, s.SegType, a, b, xu, yu, xv, yv)) return false;
        work.push_back(a);
        work.push_back(b);
    }
    if (s.SegType == FigureType::Angle && work.size() == 4) {
        const Extended r = MarkRadius(1);
        for (int end : {0, 3}) {
            const TpointE u = UnitOf({work[end].x - work[1].x, work[end].y - work[1].y});
            if (u.x != 0 || u.y != 0) work[end] = {work[1].x + r * u.x, work[1].y + r * u.y};
        }
    } else if (s.SegType == FigureType::RightAngle && work.size() == 4) {
        const Extended r = MarkRadius(0.5);
        const TpointE u1 = UnitOf({work[0].x - work[1].x, work[0].y - work[1].y});
        const TpointE u2 = UnitOf({work[3].x - work[1].x, work[3].y - work[1].y});
        work[0] = {work[1].x + r * u1.x, work[1].y + r * u1.y};
        work[3] = {work[1].x + r * u2.x, work[1].y + r * u2.y};
        work[1] = {work[0].x + r * u2.x, work[0].y + r * u2.y};
        work[2] = work[1];
    }
    DrawPointCount = int(std::min(work.size(), PntPos.size()));
    for (int i = 0; i < DrawPointCount; ++i)
        PntPos[i] = QPoint(RoundHalfUp(work[i].x), RoundHalfUp(work[i].y));
    return true;
}

void TSegments::getBezieCurvepos(ScaleT& plane, const std::vector<TpointE>& Allpoints,
                                 std::vector<QPoint>& Bzpoints) {
    const int n = int(Allpoints.size());
    for (int s = 0; s < n - 1;) {
        const int k = std::min(4, n - s), d = k - 1;
        Extended binomial[4] = {1, 0, 0, 0};
        for (int i = 1; i <= d; ++i) binomial[i] = binomial[i - 1] * (d - i + 1) / i;
        for (int j = 0; j < 59; ++j) {
            const Extended t = Extended(j) / 59;
            Extended term = std::pow(1 - t, d), x = 0, y = 0;
            for (int i = 0; i <= d; ++i) {
                x += binomial[i] * term * Allpoints[s + i].x;
                y += binomial[i] * term * Allpoints[s + i].y;
                term *= t / (1 - t);
            }
            Bzpoints.emplace_back(plane.x.WtoV(x), plane.y.WtoV(y));
        }
        const TpointE& last = Allpoints[s + d];
        Bzpoints.emplace_back(plane.x.WtoV(last.x), plane.y.WtoV(last.y));
        s += k - 1;
    }
}

void TSegments::getBezieCurveposSeg(ScaleT& plane, std::vector<QPoint>& Bzpoints, int ItemNo) const {
    const Tsegment s = DocumentFigures().SItem(ItemNo);
    if (s.SegType != FigureType::Bezier) return;
    std::vector<TpointE> points;
    for (int i = 0; i < VertexCount(s.vertex); ++i) {
        TpointE p;
        if (getPos(s.vertex[i], p.x, p.y)) points.push_back(p);
    }
    getBezieCurvepos(plane, points, Bzpoints);
}

} // namespace veltar
