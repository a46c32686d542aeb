/*
 * Records what changed before a drawing and follows those changes to everything that depends on
 * them. The public calls set dirty flags and mark token codes in ChangedNames. ExpandChanges then
 * takes a snapshot of the marked codes and adds every parameter, point, y = f(x) graph, implicit
 * function and user function whose expressions refer to one of them. It caches the last input and
 * result, so the same set expands only once until ClearChanges drops the cache.
 */
#include "plot/pipeline/ChangeTracking.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/References.h"

namespace veltar {
namespace {

// A function with no compiled code refers to nothing, whatever its text.
bool Refers(const TVeltarfunction& f, int code) {
    return !f.ExecType.empty() && ReferencesToken(code, f);
}

bool PointExpressionsRefer(const TPointFunction& p, int code) {
    return Refers(p.px, code) || Refers(p.Py, code) || Refers(p.Pr, code);
}

// The locus implicit function of point slot n (the highest one naming it), or 0.
int LocusOf(int n) {
    // Slots are 1-based, so slot n names letter n-1; a non-positive result becomes 0 so callers
    // can test it as a bool.
    const int c = LocusCfnOfLetter(PntLetters[n - 1]);
    return c > 0 ? c : 0;
}

// Marks only parameters defined by an expression that refers to code; the result does not depend
// on what is already marked.
void MarkDefinedParameters(int code, ChangeTracking& t) {
    for (int slot = 1; slot <= kLastPrm; ++slot) {
        const Tparam& p = Doc().Prm(slot);
        if (p.Defmode && Refers(p.Defprm, code)) t.MarkChanged(TokenOfParamSlot(slot));
    }
}

void MarkPoints(int code, ChangeTracking& t) {
    const DocumentSlots& d = Doc();
    for (int n = 1; n <= kPntCount; ++n) {
        const TPointFunction& p = d.Pnt[n];
        const int token = TokenOfPointNumber(n);
        // A point is marked when either bound of its parameter range refers to the changed name,
        // whatever its kind.
        bool mark = Refers(p.prmLowStr, code) || Refers(p.PrmHighStr, code);
        if (IsCurveKind(p.kind)) {
            // A curve's own parameter letter is its running variable, so a change to that
            // parameter slot does not mark the curve through its expressions.
            mark = mark || (ParamSlotOfLetter(std::u16string_view(&p.prmChar, 1)) != ParamSlotOfToken(code) &&
                            PointExpressionsRefer(p, code));
        } else if (p.kind >= PointKind::Circle && p.kind <= PointKind::VerticalLine) {
            mark = mark || PointExpressionsRefer(p, code);
        } else if (p.kind == PointKind::Point) {
            // A point named by a locus implicit function is decided by that function's equation
            // instead of the point's own expressions.
            if (const int u = LocusOf(n)) {
                if (Refers(d.Cfn[u].equation, code)) {
                    mark = true;
                    // The locus function is marked too, except when the changed name is this point
                    // itself.
                    if (code != token) t.MarkChanged(tk::C1 + u - 1);
                }
            } else {
                mark = mark || PointExpressionsRefer(p, code);
            }
        }
        if (mark) t.MarkChanged(token);
    }
}

void MarkDependents(int code, ChangeTracking& t) {
    const DocumentSlots& d = Doc();
    for (int k = 1; k <= kYfxCount; ++k)
        if (Refers(d.Yfx[k].equation, code)) t.MarkChanged(tk::Y1 + k - 1);
    // With the horizontal axis as theta, a change to theta marks no implicit function.
    const bool polarTheta = Settings().HorizontalIsTheta && code == tk::Theta;
    for (int c = 1; c <= kCfnCount && !polarTheta; ++c) {
        const TEquationFunction& cfn = d.Cfn[c];
        // The implicit function that is the locus of the changed point is not marked by it; 'X'
        // means it has no locus point.
        const bool ownLocus =
            cfn.LocusPointchar != u'X' &&
            TokenOfPointNumber(int(std::u16string_view(PntLetters).find(cfn.LocusPointchar)) + 1) == code;
        if (!ownLocus && Refers(cfn.equation, code)) {
            t.MarkChanged(tk::C1 + c - 1);
            t.CfnRedraw[c] = true;
        }
    }
    for (int u = 1; u <= kUsrCount; ++u)
        if (Refers(d.Usr[u], code)) t.MarkChanged(TokenOfUsrSlot(u));
    for (int n = 1; n <= kPntCount; ++n) {
        const TPointFunction& p = d.Pnt[n];
        // Curve-kind points are left to MarkPoints, and empty slots are skipped.
        if (p.kind != PointKind::None && !IsCurveKind(p.kind) && PointExpressionsRefer(p, code))
            t.MarkChanged(TokenOfPointNumber(n));
    }
}

} // namespace

void ChangeTracking::ParameterChanged(int slot) {
    ObjectsChanged = true;
    MarkChanged(TokenOfParamSlot(slot));
}

void ChangeTracking::DefinitionChanged(int code) {
    ObjectsChanged = true;
    MarkChanged(code);
    // Implicit function codes map to 1-based redraw flags: code tk::C1 + 2 sets CfnRedraw[3].
    if (code >= tk::C1 && code < tk::C1 + kCfnCount) CfnRedraw[code - tk::C1 + 1] = true;
}

void ChangeTracking::PointMoved(int slot) {
    ObjectsChanged = true;
    PointsOnlyChanged = true;
    MarkChanged(TokenOfPointNumber(slot));
}

void ChangeTracking::PresentationChangedNow() {
    PresentationChanged = true;
    ObjectsChanged = true;
    ScaleStyleChanged = true;
    // MarkAreaChanged also marks tk::X, so anything referring to x is followed too.
    MarkAreaChanged();
}

void ChangeTracking::EverythingChanged() {
    ObjectsChanged = true;
    ScaleStyleChanged = true;
    VisibilityChanged = true;
    AfterimagesChanged = true;
    MarkAreaChanged();
    // Marks every code from 0 to 1000.
    MarkChangedRange(0, kChangedNameCodes - 1);
    CfnRedraw.fill(true);
}

void ChangeTracking::MarkChanged(std::u16string_view codes) {
    // Each UTF-16 unit of the string is taken as one token code.
    for (char16_t c : codes) MarkChanged(int(c));
}

void ChangeTracking::MarkChanged(int code) {
    // Codes outside 0..1000 are ignored.
    if (code >= 0 && code < kChangedNameCodes) ChangedNames.set(code);
}

void ChangeTracking::MarkChangedRange(int first, int last) {
    // The range is clipped to 0..1000, so (-5, 3) marks 0..3, and first > last marks nothing.
    for (int code = std::max(first, 0); code <= std::min(last, kChangedNameCodes - 1); ++code)
        ChangedNames.set(code);
}

void ChangeTracking::MarkAreaChanged() {
    AreaChanged = true;
    MarkChanged(tk::X);
}

void ChangeTracking::ClearChanges() {
    ObjectsChanged = AreaChanged = ScaleStyleChanged = VisibilityChanged = PointsOnlyChanged =
        PresentationChanged = AfterimagesChanged = false;
    ChangedNames.reset();
    // Dropping the cache makes the next ExpandChanges compute anew even for an identical set.
    havePrevious = false;
    CfnRedraw.fill(false);
}

bool ChangeTracking::ExpandChanges() {
    // Cache hit: the stored expansion and redraw flags replace the current ones and nothing is
    // recomputed.
    if (havePrevious && ChangedNames == previousInput) {
        ChangedNames = previousResult;
        CfnRedraw = previousCfnRedraw;
        return false;
    }
    previousInput = ChangedNames;
    // Only names marked before this call are followed; marks added below are not followed further
    // here.
    const NameSet snapshot = ChangedNames;
    // Redraw flags set before this call are dropped; only those set by MarkDependents below
    // remain.
    CfnRedraw.fill(false);
    // Token 0 is never followed.
    for (int j = 1; j <= kTokenCount; ++j) {
        if (!snapshot.test(j)) continue;
        MarkDefinedParameters(j, *this);
        MarkPoints(j, *this);
        MarkDefinedParameters(j, *this);
    }
    for (int n = 1; n <= kTokenCount; ++n)
        if (snapshot.test(n)) MarkDependents(n, *this);
    // The input is stored before expansion and the result after, so a repeat call with the same
    // input restores this result.
    previousResult = ChangedNames;
    previousCfnRedraw = CfnRedraw;
    havePrevious = true;
    return true;
}

} // namespace veltar
