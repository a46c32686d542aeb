/*
 * Draws the polar mesh, with circles about the origin at x sub-ticks and rays at evenly divided
 * angles. It also steps ThetaNum through a fixed list and snaps a view position to a ring and an
 * angle. kThetaNums and kThetaSubdivisions are parallel tables shared by ThetaNumsub, NextTnum and
 * PreviousTnum. The binary searches in the step functions need kThetaNums to stay sorted. Only
 * circles whose radius lies between the area's nearest and farthest distance from the origin are
 * drawn.
 */
#include "engine/values/Numeric.h"
#include "engine/values/Value.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/Mesh.h"
#include "plot/axes/TickSpan.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltar {
namespace {

constexpr std::array<int, 9> kThetaNums = {1, 2, 3, 4, 5, 6, 8, 12, 24};
// Entries pair by position: ThetaNum 8 has 3 subdivisions, which gives 24 rays.
constexpr std::array<int, 9> kThetaSubdivisions = {1, 2, 2, 3, 3, 2, 3, 2, 3};

Extended MeshRadius(const ScaleT& plane) {
    const Extended bound = std::max(
        {std::fabs(plane.x.Low), std::fabs(plane.x.High), std::fabs(plane.y.High), std::fabs(plane.y.Low)});
    // Bounds up to 10 give rays about 14.14 long, which reach the corner of a ±10 square.
    return std::sqrt(Extended(2)) * bound;
}

// The distances from the origin to the nearest and the farthest point of the area.
Extended NearestRadius(const ScaleT& plane) {
    // This is 0 when the range holds the origin. Otherwise it is the gap to the origin: both x
    // 2..5 and x −5..−2 give 2.
    const Extended dx = std::max({plane.x.Low, Extended(0), -plane.x.High});
    const Extended dy = std::max({plane.y.Low, Extended(0), -plane.y.High});
    return std::hypot(dx, dy);
}
Extended FarthestRadius(const ScaleT& plane) {
    return std::hypot(std::max(std::fabs(plane.x.Low), std::fabs(plane.x.High)),
                      std::max(std::fabs(plane.y.Low), std::fabs(plane.y.High)));
}

// Only the circles that can cross the area are drawn, so their number is
// bounded by the area's diagonal in steps, whatever the area's position.
void Circles(AxesCanvas& axes) {
    ScaleT& plane = axes.plane;
    const Extended w = plane.x.SubWidth();
    // The index is at least 1, so no zero-radius circle is drawn. The floor keeps the circle just
    // inside the nearest distance.
    const Extended firstIndex = std::max(Extended(1), std::floor(NearestRadius(plane) / w));
    const TickSpan circles =
        TicksUpTo(firstIndex, FarthestRadius(plane), w, TickLimit(plane.x) + TickLimit(plane.y));
    for (long k = circles.first; k <= circles.last; ++k) {
        const Extended r = k * w;
        // Main circles follow the x axis' widthboldcount.
        const bool main = IsMainTick(plane.x, w, r);
        if (!main && !plane.x.Scalesubvisible) continue;
        SetGridPen(axes, main);
        GeoEllipse(axes.canvas, plane.x.WtoV(-r), plane.y.WtoV(r), true, plane.x.WtoV(r) + 1,
                   plane.y.WtoV(-r));
    }
}

void Rays(AxesCanvas& axes, Extended rmax) {
    ScaleT& plane = axes.plane;
    const int sub = ThetaNumsub(plane.plane.ThetaNum);
    const int n = sub * plane.plane.ThetaNum;
    const QPoint origin(plane.x.WtoV(0), plane.y.WtoV(0));
    for (int k = 0; k < n; ++k) {
        // With ThetaNum 4 and sub 3, n is 12: every third ray (every 90°) is main, and the others
        // fall at 30° steps.
        const bool main = k % sub == 0;
        // Sub rays depend on the y axis' sub-divisions, while sub circles depend on the x axis'.
        if (!main && !plane.y.Scalesubvisible) continue;
        SetGridPen(axes, main);
        const Extended angle = k * 2 * kPi / n;
        const QPoint end(plane.x.WtoV(rmax * std::cos(angle)), plane.y.WtoV(rmax * std::sin(angle)));
        GeoPolyline(axes.canvas, QPolygon({origin, end}), true);
    }
}

// Angles that are meant exactly: cos and sin of them are 0 or ±1, not 1e-19.
void SnapAngle(PolarSnap& snap, Extended& c, Extended& s) {
    // Only the matching branch zeroes sin or cos; other angles keep their computed values.
    if (NearlyEqual(0, snap.t1)) {
        snap.t1 = 0;
        s = 0;
    } else if (NearlyEqual(kPi, snap.t1)) {
        snap.t1 = kPi;
        s = 0;
    } else if (NearlyEqual(kPi / 2, snap.t1)) {
        snap.t1 = kPi / 2;
        c = 0;
    } else if (NearlyEqual(-kPi / 2, snap.t1)) {
        snap.t1 = -kPi / 2;
        c = 0;
    }
}

} // namespace

void DrawPolarMesh(AxesCanvas& axes) {
    ScaleT& plane = axes.plane;
    const Extended rmax = MeshRadius(plane);
    axes.canvas.setBrush(Qt::NoBrush);
    if (plane.x.ScaleVisible) Circles(axes);
    if (plane.y.ScaleVisible) Rays(axes, rmax);
    SetAxisPen(axes.canvas, 1);
}

int ThetaNumsub(int thetaNum) {
    const auto it = std::find(kThetaNums.begin(), kThetaNums.end(), thetaNum);
    // A value not in the list gives 1.
    return it == kThetaNums.end() ? 1 : kThetaSubdivisions[std::size_t(it - kThetaNums.begin())];
}

void NextTnum(ScaleT& plane) {
    // This finds the next strictly larger entry: 7 goes to 8, and 24 stays 24.
    const auto it = std::upper_bound(kThetaNums.begin(), kThetaNums.end(), plane.plane.ThetaNum);
    plane.plane.ThetaNum = it == kThetaNums.end() ? kThetaNums.back() : *it;
    plane.changes.ScaleStyleChanged = true;
}

void PreviousTnum(ScaleT& plane) {
    // For a value not in the list, this finds the entry below it: 7 goes to 6, and 0 or 1 give 1.
    const auto it = std::lower_bound(kThetaNums.begin(), kThetaNums.end(), plane.plane.ThetaNum);
    plane.plane.ThetaNum = it == kThetaNums.begin() ? kThetaNums.front() : *(it - 1);
    plane.changes.ScaleStyleChanged = true;
}

PolarSnap MeshPositionPolor(ScaleT& plane, int x, int y) {
    PolarSnap snap;
    const Extended wx = plane.x.VtoW(x), wy = plane.y.VtoW(y);
    snap.r0 = std::sqrt(wx * wx + wy * wy);
    // atan2 is not used for x = 0; the angle is taken straight up or straight down instead.
    snap.t0 = wx != 0 ? std::atan2(wy, wx) : wy >= 0 ? kPi / 2 : -kPi / 2;
    // The max with 1 keeps ThetaNum 0 or a negative value from dividing by zero.
    const Extended step = 2 * kPi / std::max(plane.plane.ThetaNum, 1);
    // With ThetaNum 4 the step is π/2. An angle t0 of 0.9 gives 0.9/1.571 = 0.57, which rounds to
    // 1, so t1 is π/2.
    snap.t1 = step * RoundHalfUp(snap.t0 / step);
    Extended c = std::cos(snap.t1), s = std::sin(snap.t1);
    SnapAngle(snap, c, s);
    // The radius goes through the x axis' MeshPosition as a view column.
    snap.r1 = plane.x.MeshPosition(plane.x.WtoV(snap.r0));
    snap.mx = snap.r1 * c;
    snap.my = snap.r1 * s;
    return snap;
}

} // namespace veltar
