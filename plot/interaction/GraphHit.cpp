/*
 * Hit-tests y = f(x) graphs and implicit functions by searching for a sign change around the
 * cursor. YfxFunctions and CfnFunctions turn each shown definition that does not refer to the
 * given point into a SignedFunction tagged with its slot: f(x) − y for a graph, or the difference
 * of each split relation. Search widens the tolerance t through 2, 4, 8 … pixels, runs OnfxNoSub
 * for every candidate and hands the closest crossing to RefineCrossing. The graph lambdas capture
 * document entries by reference, so the document must stay unchanged while a list is in use.
 */
#include "plot/interaction/GraphHit.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/References.h"
#include "plot/implicit/ImplicitRelation.h"
#include "plot/pipeline/ScaleT.h"

#include <cmath>
#include <vector>

namespace veltar {

namespace {

int Sign(Extended v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

bool RefersToPointSlot(const TVeltarfunction& f, int pntno) {
    return pntno >= 1 && pntno <= kPntCount && ReferencesToken(TokenOfPointNumber(pntno), f);
}

// The functions of the shown graphs, by slot (an empty list for a slot not tested).
using Candidates = std::vector<std::pair<int, SignedFunction>>;

Candidates YfxFunctions(int pntno) {
    Candidates list;
    for (int k = 1; k <= kYfxCount; ++k) {
        const TEquationFunction& g = Doc().Yfx[std::size_t(k)];
        if (!g.visible || g.equation.ExecType.empty() || RefersToPointSlot(g.equation, pntno)) continue;
        // Undefined values, pair results and non-finite differences all report false, so none of
        // them enters the sign sum.
        list.emplace_back(k, [&g](Extended x, Extended y, Extended& value) {
            Tvalue r;
            EvalGraphAt(g, MakeReal(x), 0, r);
            if (!r.effective || r.dimension == kPair) return false;
            value = r.Value - y;
            return std::isfinite(double(value));
        });
    }
    return list;
}

Candidates CfnFunctions(int pntno) {
    Candidates list;
    for (int k = 1; k <= kCfnCount; ++k) {
        const TEquationFunction& c = Doc().Cfn[std::size_t(k)];
        if (!c.visible || c.equation.TextType.empty() || RefersToPointSlot(c.equation, pntno)) continue;
        // An implicit function may contribute several candidates, one for each subequation that
        // splits into a relation, all tagged with the same slot.
        for (const TVeltarfunction& sub : c.subequations) {
            std::optional<ImplicitRelation> relation = SplitRelation(sub);
            if (!relation) continue;
            list.emplace_back(k,
                              [f = std::move(relation->difference)](Extended x, Extended y, Extended& value) {
                                  Tvalue r;
                                  EvalFunction(f, MakeReal(x), MakeReal(y), r, 0);
                                  if (!r.effective || r.dimension == kPair) return false;
                                  value = r.Value;
                                  return std::isfinite(double(value));
                              });
        }
    }
    return list;
}

int Search(ScaleT& plane, const Candidates& list, Extended px, Extended py, Extended& rx, Extended& ry,
           int nearL) {
    rx = plane.x.VtoWE(px), ry = plane.y.VtoWE(py);
    const int limit = nearL > 0 ? nearL : NearDistance();
    // With nearL = 10 the tolerances are 2, 4 and 8; a nearL of 1 tests nothing and returns 0.
    for (int t = 2; t <= limit; t *= 2) {
        int best = -1;
        Crossing bestCrossing;
        for (int i = 0; i < int(list.size()); ++i) {
            const Crossing c = OnfxNoSub(plane, list[std::size_t(i)].second, px, py, t);
            if (c.found && (best < 0 || c.distanceSq < bestCrossing.distanceSq)) best = i, bestCrossing = c;
        }
        if (best < 0) continue;
        // The first tolerance that shows any sign change decides: if its best crossing fails to
        // refine, the search ends with 0 instead of trying a wider t, and rx, ry keep the cursor's
        // world position.
        if (!RefineCrossing(plane, list[std::size_t(best)].second, t, bestCrossing)) return 0;
        rx = plane.x.VtoWE(bestCrossing.x), ry = plane.y.VtoWE(bestCrossing.y);
        return list[std::size_t(best)].first;
    }
    return 0;
}

} // namespace

Crossing OnfxNoSub(const ScaleT& plane, const SignedFunction& f, Extended px, Extended py, Extended t) {
    Extended grid[3][3];
    bool defined[3][3];
    int count = 0, signs = 0;
    // Samples the 9 positions (px + j t, py + k t); undefined ones are set to zero and left out of
    // both count and signs.
    for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
            Extended& v = grid[j + 1][k + 1];
            bool& d = defined[j + 1][k + 1];
            d = f(plane.x.VtoWE(px + j * t), plane.y.VtoWE(py + k * t), v);
            if (!d) v = 0;
            count += d;
            signs += d ? Sign(v) : 0;
        }
    Crossing c;
    // There is no crossing unless at least two values are defined and they do not all share one
    // sign: three positive of three defined fails, while two positive and one zero passes (2 < 3).
    if (count < 2 || std::abs(signs) >= count) return c;
    const Extended f0 = grid[1][1];
    const Extended dx = grid[2][1] - grid[0][1], dy = grid[1][2] - grid[1][0];
    const Extended a = dx * dx + dy * dy;
    // This is a Newton step from the centre along the central-difference gradient. For t = 2, f0 =
    // 1, dx = 4 and dy = 0: a = 16 and s = −0.25, which puts the crossing 1 pixel left with
    // distanceSq 1. A zero gradient leaves the crossing at the centre.
    const Extended s = a == 0 ? 0 : -2 * f0 * t / a;
    c.found = true;
    c.x = px + s * dx, c.y = py + s * dy;
    c.distanceSq = a * s * s;
    return c;
}

bool RefineCrossing(const ScaleT& plane, const SignedFunction& f, Extended t, Crossing& crossing) {
    // A crossing first found at t ≤ 0.5 is kept as it is.
    if (t <= 0.5L) return true;
    Extended previous = 0, movement = crossing.distanceSq;
    // Each round halves t and re-centres on the last crossing. The loop stops after the round that
    // reaches t ≤ 1, or once the movement drops below 0.01 squared pixels; starting from t = 8 the
    // rounds run at 4, 2 and 1.
    do {
        previous = movement;
        t /= 2;
        const Crossing next = OnfxNoSub(plane, f, crossing.x, crossing.y, t);
        if (!next.found) return false;
        movement = next.distanceSq;
        // A crossing that moves less than 0.1 pixel has settled, also when the
        // cursor lay exactly on the curve and the first step did not move at all.
        if (movement >= previous && movement >= 0.01L) return false;
        crossing.x = next.x, crossing.y = next.y;
    } while (t > 1 && movement >= 0.01L);
    return true;
}

int OnYfxNo(ScaleT& plane, Extended px, Extended py, Extended& rx, Extended& ry, int nearL, int pntno) {
    // The candidate list is rebuilt from the document on every call.
    return Search(plane, YfxFunctions(pntno), px, py, rx, ry, nearL);
}

int OnCfnNo(ScaleT& plane, Extended px, Extended py, Extended& rx, Extended& ry, int nearL, int pntno) {
    return Search(plane, CfnFunctions(pntno), px, py, rx, ry, nearL);
}

} // namespace veltar
