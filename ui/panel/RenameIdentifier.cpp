/*
 * Renames a graph, relation, point, user function or parameter by moving its definition to another
 * slot and replacing its token character in every stored formula. RenameIdentifier maps both slots
 * to token codes. Inside one controller commit it snapshots the slots and figures, then calls
 * MoveDefinition, RewriteDocument and Circular in that order. When the moved definition would be
 * circular, it restores the snapshot. FreeSlots and TargetName supply the choices and labels of
 * the popup.
 */
#include "ui/panel/RenameIdentifier.h"

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/References.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/ParameterArrangement.h"

#include <algorithm>

namespace veltar {

namespace {

// Figures have no token, so the 0 makes RenameIdentifier refuse them; graphs and relations count
// up from Y1 and C1.
int TokenOfTarget(const RenameTarget& target, int slot) {
    if (target.parameter) return TokenOfParamSlot(slot);
    switch (target.object.kind) {
    case ObjectKind::Graph:
        return tk::Y1 + slot - 1;
    case ObjectKind::Relation:
        return tk::C1 + slot - 1;
    case ObjectKind::Point:
        return TokenOfPointNumber(slot);
    case ObjectKind::UserFunction:
        return TokenOfUsrSlot(slot);
    case ObjectKind::Figure:
        return 0;
    }
    return 0;
}

// Rewrites f when it names `from`; `compile` compiles it again in its own mode.
template <typename Compile> void Rewrite(TVeltarfunction& f, char16_t from, char16_t to, Compile compile) {
    // Only formulas whose DispType contains the old token character are touched; a character
    // replace renames every use, and the text is rebuilt before compiling.
    if (f.DispType.find(from) == std::u16string::npos) return;
    std::replace(f.DispType.begin(), f.DispType.end(), from, to);
    RebuildText(f);
    compile(f);
}

void RewriteDocument(char16_t from, char16_t to) {
    DocumentSlots& d = Doc();
    // Parameter definitions, sweep bounds, interval ends and the table formula compile in plain
    // mode.
    const auto plain = [](TVeltarfunction& f) { CompileText(f, mode::Plain, false); };
    for (int k = 1; k <= kYfxCount; ++k)
        Rewrite(d.Yfx[k].equation, from, to, [](TVeltarfunction& f) { CompileText(f, mode::Graph, false); });
    for (int k = 1; k <= kCfnCount; ++k) {
        TEquationFunction& relation = d.Cfn[k];
        Rewrite(relation.equation, from, to,
                [&relation](TVeltarfunction&) { CompileEquation(relation, false); });
    }
    for (int n = 1; n <= kPntCount; ++n) {
        TPointFunction& p = d.Pnt[n];
        // Point formulas compile with the point's own number as their mode.
        const auto own = [n](TVeltarfunction& f) { CompileText(f, n, false); };
        for (TVeltarfunction* f : {&p.pV, &p.px, &p.Py, &p.Pr}) Rewrite(*f, from, to, own);
        Rewrite(p.prmLowStr, from, to, plain);
        Rewrite(p.PrmHighStr, from, to, plain);
    }
    for (int u = 1; u <= kUsrCount; ++u)
        Rewrite(d.Usr[u], from, to, [](TVeltarfunction& f) { CompileText(f, mode::UserFunction, false); });
    for (int s = 1; s <= kLastPrm; ++s) Rewrite(d.Prm(s).Defprm, from, to, plain);
    Rewrite(d.Interval.Sfunc, from, to, plain);
    Rewrite(d.Interval.Efunc, from, to, plain);
    Rewrite(d.TableFormula, from, to, plain);
}

void MovePoint(int from, int to) {
    DocumentSlots& d = Doc();
    const char16_t oldLetter = PointLetter(from), newLetter = PointLetter(to);
    // The point and its computed value are copied, then the old slot is reset but keeps its letter
    // as caption.
    d.Pnt[to] = d.Pnt[from];
    d.PntValue[to] = d.PntValue[from];
    d.Pnt[from] = TPointFunction{};
    d.Pnt[from].Caption = std::u16string(1, oldLetter);
    d.PntValue[from] = TPointValue{};
    std::u16string& caption = d.Pnt[to].Caption;
    // Only the leading letter of the caption changes; the rest of a custom caption stays.
    if (!caption.empty() && caption.front() == oldLetter) caption.front() = newLetter;
    for (int k = 1; k <= kCfnCount; ++k)
        if (d.Cfn[k].LocusPointchar == oldLetter) d.Cfn[k].LocusPointchar = newLetter;
    for (Tsegment& figure : TheDocument().Segments.Data)
        std::replace(figure.vertex.begin(), figure.vertex.end(), std::uint8_t(from), std::uint8_t(to));
}

void MoveDefinition(const RenameTarget& target, int to) {
    DocumentSlots& d = Doc();
    const int from = target.slot;
    if (target.parameter) {
        // Parameters are copied and the source is reset; the other kinds swap a fresh empty value
        // into the source.
        d.Prm(to) = d.Prm(from);
        d.Prm(from) = Tparam{};
        return;
    }
    switch (target.object.kind) {
    case ObjectKind::Graph:
        d.Yfx[to] = std::exchange(d.Yfx[from], TEquationFunction{});
        break;
    case ObjectKind::Relation:
        d.Cfn[to] = std::exchange(d.Cfn[from], TEquationFunction{});
        break;
    case ObjectKind::Point:
        MovePoint(from, to);
        break;
    case ObjectKind::UserFunction:
        d.Usr[to] = std::exchange(d.Usr[from], TVeltarfunction{});
        break;
    case ObjectKind::Figure:
        break;
    }
}

// The moved definition, for the test of circular references.
const TVeltarfunction* MovedDefinition(const RenameTarget& target, int to) {
    // A parameter has a definition only in Defmode; a point is checked through its pV formula.
    if (target.parameter) return Doc().Prm(to).Defmode ? &Doc().Prm(to).Defprm : nullptr;
    if (target.object.kind == ObjectKind::Point) return &Doc().Pnt[to].pV;
    return ObjectFormula({target.object.kind, to});
}

bool Circular(const RenameTarget& target, int to) {
    const TVeltarfunction* moved = MovedDefinition(target, to);
    if (!moved || moved->empty()) return false;
    // For points the owner is the new point number, otherwise -1.
    const int owner = !target.parameter && target.object.kind == ObjectKind::Point ? to : -1;
    return CheckCircular(TargetName(target, to).toStdU16String(), *moved, owner);
}

} // namespace

QString TargetName(const RenameTarget& target, int slot) {
    return target.parameter ? ParameterLetter(slot) : ObjectName({target.object.kind, slot});
}

// Parameter slots are free when no row shows them, other slots when nothing is defined there;
// figures have none.
std::vector<int> FreeSlots(const RenameTarget& target, const std::vector<int>& shownParameters) {
    std::vector<int> free;
    if (target.parameter) {
        for (int slot = 1; slot <= kLastPrm; ++slot)
            if (std::find(shownParameters.begin(), shownParameters.end(), slot) == shownParameters.end())
                free.push_back(slot);
        return free;
    }
    if (target.object.kind == ObjectKind::Figure) return free;
    const int count = target.object.kind == ObjectKind::Graph      ? kYfxCount
                      : target.object.kind == ObjectKind::Relation ? kCfnCount
                      : target.object.kind == ObjectKind::Point    ? kPntCount
                                                                   : kUsrCount;
    for (int slot = 1; slot <= count; ++slot)
        if (!ObjectDefined({target.object.kind, slot})) free.push_back(slot);
    return free;
}

bool RenameIdentifier(DocumentController& controller, const RenameTarget& target, int newSlot) {
    const int from = TokenOfTarget(target, target.slot), to = TokenOfTarget(target, newSlot);
    // Renaming to the same slot, or renaming a figure, changes nothing.
    if (from == 0 || to == 0 || from == to) return false;
    return controller.commit(Change::Definitions | Change::Parameters | Change::Figures,
                             [&target, newSlot, from, to](ChangeTracking& marks) {
                                 // Whole copies of the slots and figures are taken inside the
                                 // commit, before anything moves, so a cycle can be undone.
                                 const DocumentSlots slotsBefore = Doc();
                                 const TSegmentData figuresBefore = TheDocument().Segments;
                                 MoveDefinition(target, newSlot);
                                 RewriteDocument(char16_t(from), char16_t(to));
                                 // The test runs after the rewrite, since the moved definition may
                                 // itself have named the old identifier.
                                 if (Circular(target, newSlot)) {
                                     Doc() = slotsBefore;
                                     TheDocument().Segments = figuresBefore;
                                     return false;
                                 }
                                 // Both the old and the new token are marked changed.
                                 marks.DefinitionChanged(from);
                                 marks.DefinitionChanged(to);
                                 marks.VisibilityChangedNow();
                                 return true;
                             });
}

} // namespace veltar
