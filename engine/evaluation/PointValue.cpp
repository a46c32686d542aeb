// Point references: the value of point n (or one of its components) while
// other definitions are evaluated.

#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalCommon.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/References.h"

namespace veltar {
namespace {

const TVeltarfunction& ComponentExpression(const TPointFunction& p, int component) {
    switch (component) {
    case 1:
        return p.px;
    case 2:
        return p.Py;
    case 3:
        return p.Pr;
    default:
        return p.pV;
    }
}

// A point of a replayed afterimage frame: the numbers the frame stored (the
// frame keeps only points that were defined).
Tvalue Stored(const TPointValue& v, int component) {
    switch (component) {
    case 1:
        return MakeReal(v.pxv);
    case 2:
        return MakeReal(v.Pyv);
    case 3:
        return MakeReal(v.Prv);
    default:
        return MakePair(v.pxv, v.Pyv);
    }
}

void Store(TPointValue& v, int component, const Tvalue& r) {
    switch (component) {
    case 0:
        v.pxv = r.Value, v.Pyv = r.Ivalue;
        v.EffectiveX = v.EffectiveY = r.effective;
        break;
    case 1:
        v.pxv = r.Value, v.EffectiveX = r.effective;
        break;
    case 2:
        v.Pyv = r.Value, v.EffectiveY = r.effective;
        break;
    default:
        v.Prv = r.Value, v.EffectiveR = r.effective;
        break;
    }
}

} // namespace

void PointValue(int n, int c, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth, Tvalue& result) {
    EvalState& s = Eval();
    if (depth < 5) s.EvalAborted = false;
    result = MakeUndefined(c == 0 ? kPair : kNumber);
    if (s.EvalAborted || depth >= 21 || n < 1 || n > kPntCount || c < 0 || c > 3) return;
    DocumentSlots& d = Doc();
    if (s.RecordingSuspended) {
        // An afterimage frame is replayed: its stored values are the point values.
        const TPointValue& stored = d.PntValue[n];
        if (stored.kind != PointKind::None) result = Stored(stored, c);
    } else if (n == s.PointInProgress) {
        result = c == 1 ? x : c == 2 ? y : PairOf(x, y);
    } else if (s.PointInProgress >= 1 && s.PointInProgress <= kPntCount &&
               ReferencesToken(TokenOfPointNumber(s.PointInProgress), d.Pnt[n].pV)) {
        EvalFunction(ComponentExpression(d.Pnt[n], c), x, y, result, depth, w, z);
    } else {
        Tvalue undefinedX = MakeUndefined(c == 0 ? kPair : kNumber);
        EvalFunction(ComponentExpression(d.Pnt[n], c), undefinedX, MakeReal(d.Prm(0).Value), result,
                     depth + 1, MakeReal(0), MakeReal(0));
        Store(d.PntValue[n], c, result);
    }
    if (Settings().ComplexMode && result.effective && result.dimension == kNumber)
        result = PromoteComplex(result);
    if (!result.effective) result = MakeUndefined(c == 0 ? kPair : kNumber);
}

} // namespace veltar
