/*
 * Converts a world segment to view pixels and trims it so painting stays within a bounded area.
 * GetWtoVSegE converts both ends, clamps them to the pixel limit, and then handles each figure
 * type. A line is replaced by its crossings with the area's edges (getEdgePoint). A ray keeps its
 * start and takes the far crossing. A rectangle's corners are snapped to pixels or to one pixel
 * outside the area. Other segments with an end beyond the limit are pulled in along their own line
 * by PullIn. GetWtoVSeg rounds the result to QPoints. Area is the view size in canvas pixels.
 */
#include "plot/points/ViewClip.h"

#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

struct Area {
    Extended W, H;
    explicit Area(const ScaleT& plane)
        : W(Extended(plane.x.VHigh) * Plot().ResolutionFactor),
          H(Extended(plane.y.VHigh) * Plot().ResolutionFactor) {}
};

bool Finite(const TpointE& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

TpointE Clamped(TpointE p, Extended limit) {
    return {std::clamp(p.x, -limit, limit), std::clamp(p.y, -limit, limit)};
}

bool WithinLimit(const TpointE& p, Extended limit) {
    return std::fabs(p.x) <= limit && std::fabs(p.y) <= limit;
}

// Both ends beyond the same edge means the segment cannot cross the area.
bool OneSide(const TpointE& a, const TpointE& b, const Area& area) {
    return (a.x < 0 && b.x < 0) || (a.x > area.W && b.x > area.W) || (a.y < 0 && b.y < 0) ||
           (a.y > area.H && b.y > area.H);
}

// Moves the point of the line (p, slope) with the given y.
TpointE AtHeight(const TpointE& p, Extended slope, Extended y) {
    return {p.x + (y - p.y) / slope, y};
}

// Pulls ends farther than the pixel limit in along the line through a and b:
// to distance 2M from the foot of the perpendicular from the area's centre;
// when the line passes farther from the centre than the corners, both ends go
// off the area to x = 2W.
void PullIn(TpointE& a, TpointE& b, const Area& area, Extended limit) {
    const Extended cx = area.W / 2, cy = area.H / 2, M = std::max(area.W, area.H);
    const Extended dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // A zero-length segment collapses to its clamped start.
    if (length == 0) {
        a = b = Clamped(a, limit);
        return;
    }
    const Extended ux = dx / length, uy = dy / length;
    const Extended t = (cx - a.x) * ux + (cy - a.y) * uy;
    const TpointE foot{a.x + t * ux, a.y + t * uy};
    // The foot lies farther from the centre than the corners only when the line misses the area.
    // Both ends then become one point right of it.
    if (std::hypot(cx - foot.x, cy - foot.y) > std::hypot(cx, cy)) {
        a = {2 * area.W, cy};
        b = a;
        return;
    }
    for (TpointE* end : {&a, &b}) {
        if (WithinLimit(*end, limit)) continue;
        // The end keeps its side of the foot and is placed 2M along the line. Example: W = 800 and
        // H = 600 give M = 800, so the end is set 1600 pixels from the foot.
        const Extended side = (end->x - foot.x) * ux + (end->y - foot.y) * uy >= 0 ? 1 : -1;
        *end = {foot.x + side * 2 * M * ux, foot.y + side * 2 * M * uy};
    }
}

} // namespace

// A non-vertical line is cut at x = 0 and x = W, and crossings above or below the area are moved
// along the line to y = 0 or y = H. Example: the line through (0,0) and (1,1) with W = 100 and H =
// 50 gives (0,0) and (50,50). A line with |dx| under 1e-11 is treated as vertical. Any line that
// misses the area returns false.
bool getEdgePoint(const ScaleT& plane, TpointE p1, TpointE p2, TpointE& q1, TpointE& q2) {
    if (!Finite(p1) || !Finite(p2)) return false;
    const Area area(plane);
    const Extended dx = p2.x - p1.x;
    if (std::fabs(dx) >= 1e-11L) {
        const Extended slope = (p2.y - p1.y) / dx;
        q1 = {0, p1.y + slope * (0 - p1.x)};
        q2 = {area.W, p1.y + slope * (area.W - p1.x)};
        if ((q1.y < 0 && q2.y < 0) || (q1.y > area.H && q2.y > area.H)) return false;
        for (TpointE* q : {&q1, &q2}) {
            if (q->y < 0)
                *q = AtHeight(p1, slope, 0);
            else if (q->y > area.H)
                *q = AtHeight(p1, slope, area.H);
        }
    } else {
        if (p1.x < 0 || p1.x > area.W) return false;
        q1 = {p1.x, 0};
        q2 = {p1.x, area.H};
    }
    // The swap keeps q1 → q2 pointing the same way as p1 → p2; the ray case relies on q2 being the
    // far crossing.
    if ((q2.x - q1.x) * (p2.x - p1.x) + (q2.y - q1.y) * (p2.y - p1.y) < 0) std::swap(q1, q2);
    return true;
}

bool GetWtoVSegE(ScaleT& plane, FigureType segtype, TpointE& pz1, TpointE& pz2, Extended zx1, Extended zy1,
                 Extended zx2, Extended zy2) {
    const Area area(plane);
    const Extended limit = Plot().PixelLimit();
    TpointE e1{plane.x.WtoVE(zx1), plane.y.WtoVE(zy1)};
    TpointE e2{plane.x.WtoVE(zx2), plane.y.WtoVE(zy2)};
    if (!Finite(e1) || !Finite(e2)) return false;
    pz1 = Clamped(e1, limit);
    pz2 = Clamped(e2, limit);
    switch (segtype) {
    case FigureType::Line:
        // The unclamped ends keep the line's direction exact.
        if (!getEdgePoint(plane, e1, e2, pz1, pz2)) return false;
        return true;
    case FigureType::Ray: {
        TpointE q1, q2;
        if (!getEdgePoint(plane, e1, e2, q1, q2)) return false;
        // The ray starts at its unclamped start, and PullIn brings that start within reach if it
        // lies beyond the limit.
        pz1 = e1;
        pz2 = q2;
        break;
    }
    case FigureType::Rectangle:
        for (TpointE* p : {&pz1, &pz2}) {
            // Corners outside the area go to −1 or W+1 (H+1), so the clipped edges are painted
            // just off the canvas.
            p->x = p->x < 0 ? -1 : p->x > area.W ? area.W + 1 : RoundHalfUp(p->x);
            p->y = p->y < 0 ? -1 : p->y > area.H ? area.H + 1 : RoundHalfUp(p->y);
        }
        return true;
    default:
        // Segments with both ends within the limit, or lying wholly beyond one edge, keep their
        // clamped ends.
        if ((WithinLimit(e1, limit) && WithinLimit(e2, limit)) || OneSide(e1, e2, area)) return true;
        pz1 = e1;
        pz2 = e2;
        break;
    }
    PullIn(pz1, pz2, area, limit);
    return true;
}

bool GetWtoVSeg(ScaleT& plane, FigureType segtype, QPoint& pz1, QPoint& pz2, Extended zx1, Extended zy1,
                Extended zx2, Extended zy2) {
    TpointE a, b;
    const bool ok = GetWtoVSegE(plane, segtype, a, b, zx1, zy1, zx2, zy2);
    pz1 = QPoint(RoundHalfUp(a.x), RoundHalfUp(a.y));
    pz2 = QPoint(RoundHalfUp(b.x), RoundHalfUp(b.y));
    return ok;
}

} // namespace veltar
