/*
 * Finds which graphs, implicit functions and points refer to a token by asking ReferencesToken
 * about each of their definitions in Doc(). ObjectsReferringTo fills one flag per slot from 1, and
 * any() tells whether some flag is set.
 */
#include "document/AfterimageReferences.h"

#include "engine/evaluation/References.h"

#include <algorithm>

namespace veltar {

namespace {

bool Any(const auto& flags) {
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

// An implicit function counts when its equation, its equationP or any of its subequations refers
// to the token.
bool EquationRefers(int token, const TEquationFunction& e) {
    if (ReferencesToken(token, e.equation) || ReferencesToken(token, e.equationP)) return true;
    return std::any_of(e.subequations.begin(), e.subequations.end(),
                       [token](const TVeltarfunction& part) { return ReferencesToken(token, part); });
}

bool PointRefers(int token, const TPointFunction& p) {
    for (const TVeltarfunction* f : {&p.pV, &p.px, &p.Py, &p.Pr, &p.prmLowStr, &p.PrmHighStr})
        if (ReferencesToken(token, *f)) return true;
    return false;
}

} // namespace

bool ReferringObjects::any() const {
    return Any(yfx) || Any(cfn) || Any(pnt);
}

ReferringObjects ObjectsReferringTo(int token) {
    const DocumentSlots& d = Doc();
    ReferringObjects found;
    for (int j = 1; j <= kYfxCount; ++j) found.yfx[j] = ReferencesToken(token, d.Yfx[j].equation);
    for (int j = 1; j <= kCfnCount; ++j) found.cfn[j] = EquationRefers(token, d.Cfn[j]);
    for (int j = 1; j <= kPntCount; ++j) found.pnt[j] = PointRefers(token, d.Pnt[j]);
    return found;
}

} // namespace veltar
