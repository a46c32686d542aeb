/*
 * Helpers shared by the evaluators: finding the Send that closes a special form, the integral's
 * slice count, bringing expression-defined parameters up to date, and cutting out a form's body.
 */
#include "engine/evaluation/EvalCommon.h"

#include "engine/evaluation/Evaluator.h"

#include <algorithm>

namespace veltar::detail {

std::size_t MatchingSend(const std::u16string& exec, std::size_t form) {
    // Each Sum, Product, Intgr, Cof or Solv opens a level, so nested forms pass over their own
    // Send; with no match exec.size() is returned.
    int depth = 0;
    for (std::size_t i = form; i < exec.size(); ++i) {
        char16_t c = exec[i];
        if (c == tk::Sum || c == tk::Product || c == tk::Intgr || c == tk::Cof || c == tk::Solv)
            ++depth;
        else if (c == tk::Send && --depth == 0)
            return i;
    }
    return exec.size();
}

int SliceCount() {
    return std::clamp(Doc().Interval.SliceNo, 1, 200);
}

Extended ParameterValue(int slot, int depth) {
    Tparam& p = Doc().Prm(slot);
    if (slot >= 1 && p.Defmode && !p.Calced) {
        // Calced is set before evaluating, so a definition that reads its own parameter gets the
        // old value instead of recursing.
        p.Calced = true;
        Tvalue v;
        EvalFunction(p.Defprm, MakeUndefined(1), MakeReal(Doc().Prm(0).Value), v, depth);
        // The host hears only of a numeric result that differs from the stored value.
        if (v.effective && v.dimension == kNumber && v.Value != p.Value) {
            p.Value = v.Value;
            Eval().host->parameterRecomputed(slot);
        }
    }
    return p.Value;
}

TVeltarfunction BodyOf(const TVeltarfunction& f, std::size_t form, std::size_t send) {
    TVeltarfunction body;
    body.ConstList = f.ConstList;
    body.constvalueList = f.constvalueList;
    body.Lastconst = f.Lastconst;
    body.ExecType = f.ExecType.substr(form + 1, send > form ? send - form - 1 : 0);
    return body;
}

} // namespace veltar::detail
