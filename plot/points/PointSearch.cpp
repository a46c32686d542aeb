/*
 * Finds the part of an implicit function's region nearest to a bound point's position. searchPos
 * converts the world position to view coordinates. When the function's coarse grid image is valid,
 * it passes SearchGrid a start clamped into the view; SearchGrid gets the nearest region pixel
 * from NearestGridPixel and bisects from it toward the target. Without a valid grid, SearchCircles
 * samples growing circles around the target and bisects the first hit back toward the centre. Each
 * test goes through Holds, which evaluates the relation. InProgress marks the point as in progress
 * only for the circle search.
 */
#include "plot/points/PointSearch.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltar {
namespace {

// The relation holds where its region form has a value.
bool Holds(const TVeltarfunction& cfunc, Extended wx, Extended wy) {
    Tvalue r;
    EvalFunction(cfunc, MakeReal(wx), MakeReal(wy), r, 0);
    return r.effective;
}

struct ViewPoint {
    Extended x, y;
};

Tvalue WorldOf(const ScaleT& plane, ViewPoint v) {
    return MakePair(plane.x.VtoWE(v.x), plane.y.VtoWE(v.y));
}

// The grid's blocks are 4 x 4 pixels; rings of blocks grow around the start
// block until the best pixel found is nearer than the ring.
bool NearestGridPixel(const Tcfnimage& grid, ViewPoint target, int columns, int rows, ViewPoint& best) {
    // Grid words are stored column by column, kCfnBlockRows words per block column, and block rows
    // stop one short of kCfnBlockRows. The word at kCfnValidWord is never treated as a block.
    const int bc = int(target.x) / 4, br = int(target.y) / 4;
    const int blockCols = columns / 4 + 1, blockRows = std::min(rows / 4 + 1, kCfnBlockRows - 1);
    Extended bestSq = std::numeric_limits<Extended>::infinity();
    auto visit = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= blockCols || r >= blockRows) return;
        const long index = long(c) * kCfnBlockRows + r;
        if (index >= kCfnImageWords || grid.words[index] == 0 || index == kCfnValidWord) return;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const int px = 4 * c + i, py = 4 * r + j;
                if (!grid.inRegion(px, py)) continue;
                // Squared distances are compared; a square root is taken only for the ring test.
                const Extended d = (px - target.x) * (px - target.x) + (py - target.y) * (py - target.y);
                if (d < bestSq) bestSq = d, best = {Extended(px), Extended(py)};
            }
    };
    const int maxRing = std::max(blockCols, blockRows);
    // Ring k visits the border of the square of 2k+1 blocks around the start block: its top and
    // bottom rows, then its side columns without the corners. Every pixel of ring k lies at least
    // 4(k−1) pixels from the target. Once the best distance found is smaller than that, no later
    // ring can win. Example: a best distance of 5 stops the search at k = 3, since 8 > 5.
    for (int k = 0; k <= maxRing; ++k) {
        if (std::isfinite(bestSq) && Extended(4 * (k - 1)) > std::sqrt(bestSq)) break;
        for (int c = bc - k; c <= bc + k; ++c) {
            visit(c, br - k);
            if (k > 0) visit(c, br + k);
        }
        for (int r = br - k + 1; r <= br + k - 1; ++r) {
            visit(bc - k, r);
            visit(bc + k, r);
        }
    }
    return std::isfinite(bestSq);
}

Tvalue SearchGrid(ScaleT& plane, const Tcfnimage& grid, const TVeltarfunction& cfunc, ViewPoint target) {
    if (grid.empty()) return MakeUndefined(kPair);
    ViewPoint found{};
    if (!NearestGridPixel(grid, target, plane.x.VHigh, plane.y.VHigh, found)) return MakeUndefined(kPair);
    const Extended dx = target.x - found.x, dy = target.y - found.y, distance = std::hypot(dx, dy);
    // Refinement runs only when the found pixel is between 0.1 and 2 view pixels away. Each halved
    // step moves toward the target while the relation still holds there. Example: a distance of
    // 1.6 tries steps of 0.8, 0.4 and 0.2, so the point moves at most 1.4.
    if (distance > 0.1L && distance < 2) {
        ViewPoint at = found;
        for (Extended step = distance / 2; step > 0.1L; step /= 2) {
            const ViewPoint next{at.x + step * dx / distance, at.y + step * dy / distance};
            if (Holds(cfunc, plane.x.VtoWE(next.x), plane.y.VtoWE(next.y))) at = next;
        }
        found = at;
    }
    return WorldOf(plane, found);
}

bool InArea(const ScaleT& plane, Extended wx, Extended wy) {
    return plane.x.Low <= wx && wx <= plane.x.High && plane.y.Low <= wy && wy <= plane.y.High;
}

// Circles start at a radius of 20 view pixels and grow by 10. The angular step is min(0.2, 10 /
// previous radius), which keeps samples roughly 10 pixels apart on large circles. Example: at
// radius 20 the step is 0.2, and at radius 100 it is 10/90 ≈ 0.111.
Tvalue SearchCircles(ScaleT& plane, const TVeltarfunction& cfunc, ViewPoint centre) {
    Extended previous = 10;
    for (Extended rho = 20;; rho += 10) {
        const Extended s = std::min<Extended>(0.2L, 10 / previous);
        for (Extended theta = 0; theta < 6.28L; theta += s) {
            const Extended c = std::cos(theta), sn = std::sin(theta);
            const Extended wx = plane.x.VtoWE(centre.x + rho * c), wy = plane.y.VtoWE(centre.y - rho * sn);
            // Samples outside the world area, or where the relation does not hold, are skipped.
            // The first remaining angle ends the search.
            if (!InArea(plane, wx, wy) || !Holds(cfunc, wx, wy)) continue;
            Tvalue result = MakePair(wx, wy);
            Extended radius = rho;
            // Bisection walks the hit inward along the same ray. A failed inner test only shortens
            // the next step, and the steps stop once they reach 0.5 pixel.
            for (Extended step = rho / 2; step > 0.5L; step /= 2) {
                const Extended r = radius - step;
                const Extended ix = plane.x.VtoWE(centre.x + r * c), iy = plane.y.VtoWE(centre.y - r * sn);
                if (!Holds(cfunc, ix, iy)) continue;
                radius = r;
                result = MakePair(ix, iy);
            }
            return result;
        }
        // The circles stop growing once the previous radius reaches the view's width; the region
        // is then undefined.
        if (previous >= plane.x.VHigh && rho > 20) break;
        previous = rho;
    }
    return MakeUndefined(kPair);
}

// Restores the point in progress however the search ends.
class InProgress {
public:
    // The destructor restores the saved value, so both returns in searchPos leave the evaluator's
    // point in progress as it was.
    explicit InProgress(int point) : saved_(Eval().PointInProgress) { Eval().PointInProgress = point; }
    ~InProgress() { Eval().PointInProgress = saved_; }

private:
    int saved_;
};

} // namespace

Tvalue searchPos(ScaleT& plane, int cno, int pno, const TVeltarfunction& cfunc, Extended px, Extended py) {
    // An out-of-range or hidden implicit function leaves the position unchanged.
    if (cno < 1 || cno > kCfnCount || !Doc().Cfn[cno].visible) return MakePair(px, py);
    ViewPoint target{plane.x.WtoVE(px), plane.y.WtoVE(py)};
    const Tcfnimage& grid = plane.cfnImages[cno];
    if (grid.valid()) {
        const Extended w = plane.x.VHigh, h = plane.y.VHigh;
        ViewPoint start = target;
        // The negated test also catches NaN. A start outside the view is moved to the view's
        // middle on that axis.
        if (!(start.x >= 0 && start.x <= w)) start.x = w / 2;
        if (!(start.y >= 0 && start.y <= h)) start.y = h / 2;
        const Tvalue found = SearchGrid(plane, grid, cfunc, start);
        return found;
    }
    InProgress scope(pno);
    // A position whose view coordinates are not finite has no circles to sample.
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return MakeUndefined(kPair);
    return SearchCircles(plane, cfunc, target);
}

} // namespace veltar
