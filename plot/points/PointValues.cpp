/*
 * Computes the values of the points and of the expression-defined parameters for one drawing.
 * GetPrmPntValue gets its order from BuildPrmPntList, which first resets every point value from
 * its record. Parameters are then evaluated on demand in that order. Points go through
 * GetpntValue: Place evaluates the point's expressions, searchPos moves a bound point onto its
 * curve, and Store writes coordinates and marks undefined points with kind None. Doc().PntValue is
 * both the output and what the evaluator reads while later entries are computed. That is why
 * constants come first and each definition follows the names it uses.
 */
#include "plot/points/PointValues.h"

#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalCommon.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/References.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/PointSearch.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

// A point leaves afterimages only while it is visible.
void CopyAfterimageFlags(const TPointFunction& p, TPointValue& v) {
    // A hidden point's afterimage flags are cleared whatever its record holds.
    v.PAImage = p.PAImage && p.visible;
    v.RAImage = p.RAImage && p.visible;
    v.LabelAimage = p.LabelAimage && p.visible;
}

// Stored in place of an undefined coordinate; the Effective flags tell a real value from this
// filler.
constexpr Extended kMissingCoordinate = 8;

// A definition made of numbers and arithmetic only.
bool IsPlainConstant(const TVeltarfunction& f) {
    // An empty definition is never a constant. Comma is allowed, so a pair of numbers also counts
    // as plain.
    if (f.ExecType.empty()) return false;
    return std::all_of(f.ExecType.begin(), f.ExecType.end(), [](char16_t c) {
        return IsConstCode(c) || c == tk::Comma || c == tk::Plus || c == tk::Minus || c == tk::Mul ||
               c == tk::Div || c == tk::Power;
    });
}

// The expression that places a point of the given kind.
const TVeltarfunction& PlacingExpression(const TPointFunction& p) {
    // This is the expression whose references decide where the point falls in the evaluation list.
    if (p.kind == PointKind::HorizontalLine) return p.Py;
    if (p.kind == PointKind::VerticalLine) return p.px;
    return p.pV;
}

// The implicit function a point of kind 1 is bound to while it is shown, or 0.
int BindingCfn(int slot) {
    // Only a plain point is bound, and only while its implicit function is visible. A hidden
    // function leaves the point at its own definition.
    if (Doc().Pnt[slot].kind != PointKind::Point) return 0;
    const int c = LocusCfnOfLetter(PntLetters[slot - 1]);
    return c > 0 && Doc().Cfn[c].visible ? c : 0;
}

void ResetPointValue(const ScaleT& plane, int slot) {
    const TPointFunction& p = Doc().Pnt[slot];
    TPointValue v;
    v.id = slot;
    v.kind = ValueKindOfPointKind(p.kind);
    v.PColorNo = p.PColorNo;
    v.RcolorNo = p.RcolorNo;
    v.DcolorNo = p.DcolorNo;
    v.PWidth = p.PWidth;
    v.RWidth = p.RWidth;
    v.PStyle = p.PStyle;
    v.Lstyle = p.Lstyle;
    v.LabelPos = p.LabelPos;
    // Lwidth becomes 255 for a hidden point. It also becomes 255 for a point with a nonzero width
    // unless only points changed; otherwise it keeps the record's value.
    v.Lwidth = !p.visible || (!plane.changes.PointsOnlyChanged && p.Lwidth != 0) ? 255 : p.Lwidth;
    CopyAfterimageFlags(p, v);
    Doc().PntValue[slot] = v;
}

Tvalue Evaluated(const TVeltarfunction& f, int dimension) {
    Tvalue r;
    // An empty definition is undefined of the requested dimension without calling the evaluator.
    // Otherwise the first argument is undefined and the second is parameter 0's value.
    if (f.ExecType.empty()) return MakeUndefined(dimension);
    EvalFunction(f, MakeUndefined(dimension), MakeReal(Doc().Prm(0).Value), r, 1);
    return r;
}

// A number, or undefined (complex results with no imaginary part count as numbers).
Tvalue Number(const TVeltarfunction& f) {
    const Tvalue r = DemoteComplex(Evaluated(f, kNumber));
    // Infinite or NaN results, and results of any other dimension, become undefined.
    return r.effective && r.dimension == kNumber && std::isfinite(r.Value) ? r : MakeUndefined(kNumber);
}

// `second` is the other edge of a line's strip: the line's position plus its radius, or the
// position alone without one.
struct Placement {
    Tvalue x = MakeUndefined(kNumber), y = MakeUndefined(kNumber), r = MakeUndefined(kNumber);
    Extended second = 0;
};

Placement Place(int slot) {
    const TPointFunction& p = Doc().Pnt[slot];
    Placement out;
    // Every kind from Circle through PolarCurve reads a radius.
    if (p.kind >= PointKind::Circle && p.kind <= PointKind::PolarCurve) out.r = Number(p.Pr);
    // Under CircleMode 2 a negative radius of a circle or polar curve counts as undefined.
    if ((p.kind == PointKind::Circle || p.kind == PointKind::PolarCurve) &&
        TheDocument().options.CircleMode == 2 && out.r.effective && out.r.Value < 0)
        out.r = MakeUndefined(kNumber);
    const PointKind valueKind = ValueKindOfPointKind(p.kind);
    if (valueKind == PointKind::Point || valueKind == PointKind::Circle) {
        const Tvalue v = Evaluated(p.pV, kPair);
        // Point and circle positions come from the pair expression, and both parts must be finite.
        if (v.effective && v.dimension == kPair && std::isfinite(v.Value) && std::isfinite(v.Ivalue)) {
            out.x = MakeReal(v.Value);
            out.y = MakeReal(v.Ivalue);
        }
    } else if (valueKind == PointKind::VerticalLine) {
        out.x = Number(p.px);
        // Example: a vertical line at x = 3 with radius 2 stores 5 as its second edge.
        out.second = out.x.Value + (out.r.effective ? out.r.Value : 0);
    } else if (valueKind == PointKind::HorizontalLine) {
        out.y = Number(p.Py);
        out.second = out.y.Value + (out.r.effective ? out.r.Value : 0);
    }
    return out;
}

void Store(ScaleT& plane, int slot, const Placement& at) {
    TPointValue& v = Doc().PntValue[slot];
    v.EffectiveX = at.x.effective;
    v.EffectiveY = at.y.effective;
    v.EffectiveR = at.r.effective;
    v.pxv = at.x.effective ? at.x.Value : kMissingCoordinate;
    v.Pyv = at.y.effective ? at.y.Value : kMissingCoordinate;
    // Prv holds the radius for points and circles, and the strip's second edge for lines.
    if (v.kind == PointKind::Point || v.kind == PointKind::Circle)
        v.Prv = at.r.effective ? at.r.Value : kMissingCoordinate;
    else
        v.Prv = at.second;
    bool defined = false;
    switch (v.kind) {
    case PointKind::Point:
        defined = at.x.effective && at.y.effective;
        break;
    // A circle without a radius (a negative one under circleMode 2) has nothing to draw.
    case PointKind::Circle:
        defined = at.x.effective && at.y.effective && at.r.effective;
        break;
    case PointKind::HorizontalLine:
        defined = at.y.effective;
        break;
    case PointKind::VerticalLine:
        defined = at.x.effective;
        break;
    default:
        break;
    }
    // Kind None hides the point for the rest of this drawing; ResetPointValue sets the kind again
    // for the next one.
    if (!defined) v.kind = PointKind::None;
}

void StoreCurveRange(int slot) {
    const TPointFunction& p = Doc().Pnt[slot];
    // Only curve kinds carry a parameter range.
    if (!IsCurveKind(p.kind)) return;
    TPointValue& v = Doc().PntValue[slot];
    v.prmLow = Number(p.prmLowStr);
    v.prmHigh = Number(p.PrmHighStr);
}

} // namespace

PointKind ValueKindOfPointKind(PointKind kind) {
    // The checks rely on the enum order: kinds up to VerticalLine keep themselves, and any later
    // non-curve kind becomes None.
    if (IsCurveKind(kind)) return PointKind::Point;
    return kind <= PointKind::VerticalLine ? kind : PointKind::None;
}

// Constants keep slot order, points before parameters. The other entries are sorted by
// OrderByReferences on their token codes and appended after the constants.
std::vector<TPrmPnt> BuildPrmPntList(const ScaleT& plane) {
    std::vector<TPrmPnt> constants, others;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        ResetPointValue(plane, slot);
        const TPointFunction& p = Doc().Pnt[slot];
        TPrmPnt e{
            slot, TokenOfPointNumber(slot), PntLetters[slot - 1], PrmPntType::Pnt, PrmPntSubType::Snormal,
            slot, &PlacingExpression(p)};
        // A bound point is ordered by its curve's equation, so it comes after whatever that
        // equation uses.
        if (const int c = BindingCfn(slot)) {
            e.SubType = PrmPntSubType::Sspecial;
            e.Func = &Doc().Cfn[c].equation;
        } else if (IsPlainConstant(*e.Func)) {
            e.SubType = PrmPntSubType::Svalue;
        }
        (e.SubType == PrmPntSubType::Svalue ? constants : others).push_back(e);
    }
    for (int slot = 1; slot <= kLastPrm; ++slot) {
        Tparam& prm = Doc().Prm(slot);
        // Parameters not defined by an expression count as already computed, so on-demand
        // evaluation leaves them alone.
        prm.Calced = !prm.Defmode;
        TPrmPnt e{kPntCount + slot, TokenOfParamSlot(slot), PrmLetters[slot + 1],
                  PrmPntType::Prm,  PrmPntSubType::Svalue,  slot,
                  &prm.Defprm};
        if (prm.Defmode && !IsPlainConstant(prm.Defprm)) e.SubType = PrmPntSubType::Snormal;
        (e.SubType == PrmPntSubType::Svalue ? constants : others).push_back(e);
    }
    std::vector<Definition> byToken;
    for (const TPrmPnt& e : others) byToken.push_back({e.Code, e.Func});
    OrderByReferences(byToken);
    std::vector<TPrmPnt> list = constants;
    // Each ordered token is matched back to its entry by code.
    for (const Definition& d : byToken)
        list.push_back(
            *std::find_if(others.begin(), others.end(), [&](const TPrmPnt& e) { return e.Code == d.token; }));
    return list;
}

void GetprmValue(int prmNo) {
    // Slots outside 1..kLastPrm are ignored.
    if (prmNo >= 1 && prmNo <= kLastPrm) detail::ParameterValue(prmNo, 0);
}

void GetpntValue(ScaleT& plane, int pntNo) {
    TPointValue& v = Doc().PntValue[pntNo];
    // A point whose value kind is None was reset to nothing drawable and is left untouched.
    if (v.kind == PointKind::None) return;
    Placement at = Place(pntNo);
    // A bound point is moved only when its own position is defined. If no region is found, both
    // coordinates become undefined, and Store then hides the point.
    if (const int c = BindingCfn(pntNo); c > 0 && at.x.effective && at.y.effective) {
        const Tvalue found = searchPos(plane, c, pntNo, Doc().Cfn[c].equation, at.x.Value, at.y.Value);
        at.x = found.effective ? MakeReal(found.Value) : MakeUndefined(kNumber);
        at.y = found.effective ? MakeReal(found.Ivalue) : MakeUndefined(kNumber);
    }
    Store(plane, pntNo, at);
    StoreCurveRange(pntNo);
}

void GetPrmPntValue(ScaleT& plane) {
    const std::vector<TPrmPnt> list = BuildPrmPntList(plane);
    // A later definition that refers to a point evaluates that point's
    // definition again and stores the result into its value; the values
    // computed here (a bound point on its curve, the second bound of a line)
    // are kept aside and put back at the end, so that they are what is drawn.
    TPntValue computed = Doc().PntValue;
    // Parameters are not kept in `computed`; their values stay wherever the evaluator put them.
    for (const TPrmPnt& e : list) {
        if (e.VType == PrmPntType::Prm) {
            GetprmValue(e.SubIndex);
            continue;
        }
        GetpntValue(plane, e.SubIndex);
        computed[e.SubIndex] = Doc().PntValue[e.SubIndex];
    }
    Doc().PntValue = computed;
}

// Only the afterimage flags are copied; coordinates and kinds stay as last computed.
void RefreshPointAfterimageFlags() {
    for (int slot = 1; slot <= kPntCount; ++slot)
        CopyAfterimageFlags(Doc().Pnt[std::size_t(slot)], Doc().PntValue[std::size_t(slot)]);
}

} // namespace veltar
