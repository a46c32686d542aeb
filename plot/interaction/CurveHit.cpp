/*
 * Finds where the samples of the last drawing of a curve-kind point pass nearest a view pixel,
 * both for hit-testing and for dragging a point along its curve. FindNearestSample scans the
 * effective samples of one Tlocus for the smallest squared pixel distance. Neighbour then returns
 * an adjacent sample only when the continuity bit of the later of the two is clear, so no
 * refinement bridges a break. OnCrvNo projects the cursor onto the pieces to both neighbours and
 * keeps the nearest curve over all slots. SetPostoParam instead interpolates the parameter between
 * the nearest sample and its nearer neighbour.
 */
#include "plot/interaction/CurveHit.h"

#include "engine/evaluation/DocumentSlots.h"
#include "plot/graphs/Locus.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>

namespace veltar {

namespace {

struct NearestSample {
    int index = -1;
    // Starts at 100000 squared pixels (about 316 pixels), so a sample farther than that is never
    // reported and index stays -1.
    Extended distanceSq = 100000;
};

Extended SquaredPixels(ScaleT& plane, const TLocusPoint& p, Extended sx, Extended sy) {
    const Extended dx = plane.x.WtoVE(p.pxv) - sx, dy = plane.y.WtoVE(p.Pyv) - sy;
    return dx * dx + dy * dy;
}

NearestSample FindNearestSample(ScaleT& plane, const Tlocus& curve, Extended sx, Extended sy) {
    NearestSample best;
    // Undefined samples are skipped, and because the test is strict a tie keeps the earlier index.
    for (int i = 0; i < curve.lastPointNo(); ++i) {
        const TLocusPoint& p = curve.Pdata[std::size_t(i)];
        if (!p.effective) continue;
        const Extended d = SquaredPixels(plane, p, sx, sy);
        if (d < best.distanceSq) best = {i, d};
    }
    return best;
}

// The sample next to `index` on the same unbroken piece of the curve (step ±1), or -1.
int Neighbour(const Tlocus& curve, int index, int step) {
    const int j = index + step;
    if (j < 0 || j >= curve.lastPointNo() || !curve.Pdata[std::size_t(j)].effective) return -1;
    // The break flag is read at the later index of the pair: for samples 4 and 5, bit 0 of
    // continuity[5] set means the curve is broken between them.
    const int later = std::max(index, j);
    return (curve.continuity[std::size_t(later)] & 1) ? -1 : j;
}

// The foot of (sx, sy) on the piece from sample a to sample b, as a fraction 0..1 of it.
Extended FootFraction(ScaleT& plane, const TLocusPoint& a, const TLocusPoint& b, Extended sx, Extended sy) {
    const Extended ax = plane.x.WtoVE(a.pxv), ay = plane.y.WtoVE(a.Pyv);
    const Extended bx = plane.x.WtoVE(b.pxv) - ax, by = plane.y.WtoVE(b.Pyv) - ay;
    const Extended length = bx * bx + by * by;
    // Two samples on the same pixel give a zero-length piece, and the foot is then sample a
    // itself.
    if (length == 0) return 0;
    // The cursor is projected onto a→b and clamped to the piece: with a at (0,0), b at (10,0) and
    // the cursor at (4,3) the result is 40/100 = 0.4; a cursor at (-5,0) clamps to 0.
    return std::clamp(((sx - ax) * bx + (sy - ay) * by) / length, Extended(0), Extended(1));
}

// Interpolates x, y and the parameter value linearly by f, with the last field set to true.
TLocusPoint Between(const TLocusPoint& a, const TLocusPoint& b, Extended f) {
    return {a.pxv + (b.pxv - a.pxv) * f, a.Pyv + (b.Pyv - a.Pyv) * f, a.PValue + (b.PValue - a.PValue) * f,
            true};
}

bool CurveShown(int slot, int Pntno) {
    const TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    // A slot counts only when it is a visible curve kind that does not refer to Pntno, so curves
    // that depend on that point are not caught.
    return IsCurveKind(p.kind) && p.visible && !RefersToPoint(p, Pntno);
}

} // namespace

int OnCrvNo(ScaleT& plane, Extended sx, Extended sy, Extended& rx, Extended& ry, int nearL, int Pntno) {
    // reach is in pixels, and best starts at its square so that only curves within reach are
    // reported.
    const Extended reach = nearL < 1 ? NearDistance() : nearL;
    Extended best = reach * reach;
    int found = 0;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        if (!CurveShown(slot, Pntno)) continue;
        const Tlocus& curve = plane.LocusValue[std::size_t(slot)];
        const NearestSample nearest = FindNearestSample(plane, curve, sx, sy);
        if (nearest.index < 0) continue;
        TLocusPoint at = curve.Pdata[std::size_t(nearest.index)];
        Extended d = nearest.distanceSq;
        // Only the two pieces adjoining the nearest sample are examined, and a foot replaces the
        // sample only when it is strictly nearer.
        for (int step : {-1, 1}) {
            const int j = Neighbour(curve, nearest.index, step);
            if (j < 0) continue;
            const TLocusPoint& a = curve.Pdata[std::size_t(nearest.index)];
            const TLocusPoint foot = Between(a, curve.Pdata[std::size_t(j)],
                                             FootFraction(plane, a, curve.Pdata[std::size_t(j)], sx, sy));
            const Extended footDistance = SquaredPixels(plane, foot, sx, sy);
            if (footDistance < d) d = footDistance, at = foot;
        }
        // A strictly nearer curve wins, so on equal distance the lower slot stays; rx and ry are
        // written only when a curve wins and are untouched when 0 is returned.
        if (d < best) best = d, found = slot, rx = at.pxv, ry = at.Pyv;
    }
    return found;
}

CurveParameterPosition SetPostoParam(ScaleT& plane, int pno, Extended sx, Extended sy, bool exactSample) {
    CurveParameterPosition result;
    if (pno < 1 || pno > kPntCount) return result;
    const Tlocus& curve = plane.LocusValue[std::size_t(pno)];
    const NearestSample nearest = FindNearestSample(plane, curve, sx, sy);
    // A curve without a swept parameter (prmid below 1), or with no sample within range, gives
    // found = false.
    if (nearest.index < 0 || curve.prmid < 1) return result;
    TLocusPoint at = curve.Pdata[std::size_t(nearest.index)];
    // Sequences, and an exact-sample request, keep the parameter of the sample itself.
    if (!exactSample && Doc().Pnt[std::size_t(pno)].kind != PointKind::PointSequence) {
        int nearer = -1;
        Extended nearerDistance = 0;
        for (int step : {-1, 1}) {
            const int j = Neighbour(curve, nearest.index, step);
            if (j < 0) continue;
            const Extended d = SquaredPixels(plane, curve.Pdata[std::size_t(j)], sx, sy);
            if (nearer < 0 || d < nearerDistance) nearer = j, nearerDistance = d;
        }
        if (nearer >= 0) {
            const Extended di = std::sqrt(nearest.distanceSq), dj = std::sqrt(nearerDistance);
            // The weight is di/(di+dj): di = 1 and dj = 3 give 0.25, so the parameter moves a
            // quarter of the way toward the neighbour. When both distances are zero, the sample
            // stays.
            if (di + dj > 0) at = Between(at, curve.Pdata[std::size_t(nearer)], di / (di + dj));
        }
    }
    result = {true, curve.prmid, at.PValue, at.pxv, at.Pyv};
    return result;
}

} // namespace veltar
