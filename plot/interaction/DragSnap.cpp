#include "plot/interaction/DragSnap.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/interaction/CurveHit.h"
#include "plot/interaction/GraphHit.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/PointSearch.h"

#include <cmath>
#include <numbers>

namespace veltar {

namespace {

// The highest shown implicit function whose locus letter is the point's letter; 0 if none.
int BindingCurve(int pno) {
    if (pno < 1 || pno > kPntCount) return 0;
    const char16_t letter = PointLetter(pno);
    for (int cno = kCfnCount; cno >= 1; --cno) {
        const TEquationFunction& c = Doc().Cfn[std::size_t(cno)];
        if (c.visible && !c.equation.empty() && c.LocusPointchar == letter) return cno;
    }
    return 0;
}

bool SnapToCurve(ScaleT& plane, int pno, SnappedPosition& at) {
    const int cno = BindingCurve(pno);
    if (cno == 0) return false;
    const Tvalue found = searchPos(plane, cno, pno, Doc().Cfn[std::size_t(cno)].equation, at.x, at.y);
    if (!found.effective) return true; // nothing of the curve in the area: the position stays
    at.x = found.Value, at.y = found.Ivalue, at.moved = true;
    return true;
}

Extended SquaredPixels(Extended dx, Extended dy) {
    return dx * dx + dy * dy;
}

// The nearest of: an implicit function within `far` pixels (taken whenever one
// is found), a y = f(x) graph, a curve, a circle, line or point (a plain
// point's distance counting four times, a line's only across it); each must
// come nearer than snap^2 x 50 squared pixels and than those before it.
bool SnapToObject(ScaleT& plane, Extended sx, Extended sy, int pno, SnappedPosition& at) {
    const int snap = SnapDistance(), far = 7 * snap;
    Extended best = Extended(snap) * snap * 50;
    bool caught = false;
    auto offer = [&](Extended rx, Extended ry, Extended d, bool always) {
        if (!always && d >= best) return;
        best = d, at.x = rx, at.y = ry, caught = true;
    };
    auto pixels = [&](Extended rx, Extended ry) {
        return SquaredPixels(plane.x.WtoVE(rx) - sx, plane.y.WtoVE(ry) - sy);
    };
    Extended rx = 0, ry = 0;
    if (OnCfnNo(plane, sx, sy, rx, ry, far, pno) != 0) offer(rx, ry, pixels(rx, ry), true);
    if (OnYfxNo(plane, sx, sy, rx, ry, far, pno) != 0) offer(rx, ry, pixels(rx, ry), false);
    if (OnCrvNo(plane, sx, sy, rx, ry, far, pno) != 0) offer(rx, ry, pixels(rx, ry), false);
    const int slot = OnCircleNo(plane, int(std::lround(sx)), int(std::lround(sy)), rx, ry, pno, far, pno);
    if (slot != 0) {
        const TPointValue& v = Doc().PntValue[std::size_t(slot)];
        Extended dx = plane.x.WtoVE(rx) - sx, dy = plane.y.WtoVE(ry) - sy;
        if (v.kind == PointKind::HorizontalLine) dx = 0;
        if (v.kind == PointKind::VerticalLine) dy = 0;
        offer(rx, ry, SquaredPixels(dx, dy) * (v.kind == PointKind::Point ? 4 : 1), false);
    }
    at.moved |= caught;
    return caught;
}

void SnapCartesian(ScaleT& plane, Extended sx, Extended sy, const SnapRequest& r, SnappedPosition& at) {
    const Extended reach = 2 * SnapDistance();
    if (r.xFree) {
        const Extended gx = plane.x.MeshPosition(int(std::lround(sx)));
        if (std::abs(plane.x.WtoVE(gx) - sx) <= reach) at.x = gx, at.moved = true;
    }
    if (r.yFree) {
        const Extended gy = plane.y.MeshPosition(int(std::lround(sy)));
        if (std::abs(plane.y.WtoVE(gy) - sy) <= reach) at.y = gy, at.moved = true;
    }
}

// Polar grid: circles at the x axis' tick width, rays at the polar divisions.
void SnapPolar(ScaleT& plane, SnappedPosition& at) {
    const Extended reach = plane.x.VtoWRE(2 * SnapDistance());
    Extended r = std::hypot(at.x, at.y), t = std::atan2(at.y, at.x);
    const Extended width = plane.x.ScaleWidth();
    const Extended ring = std::round(r / width) * width;
    if (std::abs(ring - r) <= reach) r = ring, at.moved = true;
    const int divisions = std::max(1, int(plane.plane.ThetaNum));
    const Extended step = 2 * std::numbers::pi_v<Extended> / divisions;
    const Extended ray = std::round(t / step) * step;
    if (std::abs(ray - t) * r <= reach) t = ray, at.moved = true;
    at.x = r * std::cos(t), at.y = r * std::sin(t);
    if (std::abs(at.x) < 1e-7L) at.x = 0;
    if (std::abs(at.y) < 1e-7L) at.y = 0;
}

} // namespace

int SnapDistance() {
    return 3 * NearDistance() / 4;
}

SnappedPosition ReviseDragPos(ScaleT& plane, Extended sx, Extended sy, const SnapRequest& request) {
    SnappedPosition at{plane.x.VtoWE(sx), plane.y.VtoWE(sy), false};
    if (SnapToCurve(plane, request.pno, at)) return at;
    if (request.wholePoint && (plane.curveon || request.alt) && SnapToObject(plane, sx, sy, request.pno, at))
        return at;
    if (!(plane.ScaleOn || request.ctrl)) return at;
    if (TheDocument().options.AxisType == 1)
        SnapPolar(plane, at);
    else
        SnapCartesian(plane, sx, sy, request, at);
    return at;
}

} // namespace veltar
