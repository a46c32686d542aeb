/*
 * Checks and commits function definitions. Each check compiles the record and then, through
 * TriedInPlace, briefly places it in its document slot so that the reference walks and
 * CheckCircular see the new definition. The old definition is restored before a Refusal is
 * returned. The commits run inside controller.commit: they drop afterimages when the formula
 * changes, replace the slot or clear it for an empty text, let the default graph style follow a
 * compiled definition, and mark the token changed.
 */
#include "ui/dialogs/FunctionCommit.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/Letters.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/References.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"

#include <bitset>

namespace veltar {

namespace {

Refusal Refuse(const std::u16string& message, MsgKind kind = MsgKind::Error) {
    return {true, QString::fromStdU16String(message), kind};
}

int GraphToken(int slot) {
    // Slots count from 1, so slot 3 gives tk::Y1 + 2.
    return tk::Y1 + slot - 1;
}

int ImplicitToken(int slot) {
    return tk::C1 + slot - 1;
}

// Tries `record` in its slot for the duration of `check` and puts the old
// definition back afterwards, so that the walks see the new definition.
template <class Check>
bool TriedInPlace(TEquationFunction& slot, const TEquationFunction& record, Check check) {
    TEquationFunction old = slot;
    slot = record;
    // The result is kept and the old slot restored before returning, so the document ends as it
    // was whichever way the check goes.
    const bool refused = check();
    slot = std::move(old);
    return refused;
}

// The polar radius r is compiled away into |(x,y)|, so it is looked for in
// the token strings of the formula and of the graphs and user functions it
// names, each visited once.
bool NamesRadius(const TVeltarfunction& f, std::bitset<kTokenTableSize>& visited) {
    for (char16_t c : f.DispType) {
        if (c == tk::R) return true;
        // visited ends cycles, so each token's definition is walked at most once.
        if (visited.test(c)) continue;
        visited.set(c);
        if (IsUserFunctionToken(c) && NamesRadius(Doc().Usr[UsrSlotOfToken(c)], visited)) return true;
        // Token Y1 maps back to Yfx[1], so c - tk::Y1 + 1 is the graph's slot.
        if (IsGraphToken(c) && NamesRadius(Doc().Yfx[c - tk::Y1 + 1].equation, visited)) return true;
    }
    return false;
}

// Implicit functions name each other by their texts (the names are expanded
// when compiling), so self-reference is looked for in the token strings.
bool NamesImplicit(int token, const TVeltarfunction& f, std::bitset<kTokenTableSize>& visited) {
    for (char16_t c : f.DispType) {
        if (c == token) return true;
        if (c < tk::C1 || c > tk::C9 || visited.test(c)) continue;
        visited.set(c);
        // Only the original texts (equationO) are walked, since names are expanded when compiling.
        if (NamesImplicit(token, Doc().Cfn[c - tk::C1 + 1].equationO, visited)) return true;
    }
    return false;
}

bool UsesYOrR(const TVeltarfunction& f) {
    std::bitset<kTokenTableSize> visited;
    return ReferencesToken(tk::Y, f) || NamesRadius(f, visited);
}

void RecompileImplicitsNaming(int token, ChangeTracking& marks) {
    for (int c = 1; c <= kCfnCount; ++c) {
        TEquationFunction& implicit = Doc().Cfn[c];
        // Implicit functions with no text, or that do not name the token, are skipped.
        if (implicit.equationO.empty() || !ReferencesToken(token, implicit.equationO)) continue;
        // The compiled text is reset from the original before recompiling, so the new graph
        // definition is expanded in.
        implicit.equation.TextType = implicit.equationO.TextType;
        CompileEquation(implicit, false);
        marks.DefinitionChanged(ImplicitToken(c));
    }
}

} // namespace

Refusal CheckGraph(int slot, TEquationFunction& record) {
    if (record.equation.TextType.empty()) return {};
    CompileResult compiled = CompileText(record.equation, mode::Graph, true);
    if (!compiled) return Refuse(compiled.message);
    // y and r are refused with a warning, and only after compiling succeeds.
    if (UsesYOrR(record.equation)) return Refuse(u"関数式に\"y\"や\"r\"は使えません", MsgKind::Warning);
    std::u16string message;
    // The name used in the cycle check, for example "y3" for slot 3.
    const std::u16string name = u"y" + QString::number(slot).toStdU16String();
    if (TriedInPlace(Doc().Yfx[slot], record,
                     [&] { return CheckCircular(name, record.equation, -1, &message); }))
        return Refuse(message);
    return {};
}

Refusal CheckImplicit(int slot, TEquationFunction& record) {
    if (record.equation.TextType.empty()) return {};
    CompileResult compiled = CompileEquation(record, true);
    if (!compiled) return Refuse(compiled.message);
    const std::u16string name = u"C" + QString::number(slot).toStdU16String();
    std::u16string message;
    // A letter that names no point gives a slot below 1, and the parameter-locus check is then
    // skipped.
    const int locusPoint = PointSlotOfLetter(std::u16string_view(&record.LocusPointchar, 1));
    const bool refused = TriedInPlace(Doc().Cfn[slot], record, [&] {
        std::bitset<kTokenTableSize> visited;
        if (NamesImplicit(ImplicitToken(slot), record.equationO, visited)) return true;
        if (CheckCircular(name, record.equationO, -1, &message)) return true;
        if (locusPoint < 1) return false;
        for (int p = 1; p <= kLastPrm; ++p)
            if (CheckPrmLocusCycle(p, slot, &message)) return true;
        return false;
    });
    // NamesImplicit sets no message, so a self-reference gets this general one.
    if (refused && message.empty()) message = u"関数の循環参照があります";
    return refused ? Refuse(message) : Refusal{};
}

bool CommitGraph(DocumentController& controller, int slot, const TEquationFunction& record) {
    return controller.commit(Change::Definitions | Change::Styles, [&](ChangeTracking& marks) {
        TEquationFunction& graph = Doc().Yfx[slot];
        // Afterimages are dropped only when the formula text changes; style edits keep them.
        if (graph.equation.TextType != record.equation.TextType) Bpnt().Deleteyfx(slot);
        // An empty text resets the slot to a default record, which deletes the graph.
        graph = record.equation.TextType.empty() ? TEquationFunction{} : record;
        // Only a record that compiled to something sets the default style for later graphs.
        if (!graph.equation.ExecType.empty())
            TheDocument().DefaultGraphStyle = {graph.Colorno, graph.Lwidth, graph.Lstyle};
        // Implicit functions expand graph names, so those that name this graph are recompiled
        // along with it.
        RecompileImplicitsNaming(GraphToken(slot), marks);
        marks.DefinitionChanged(GraphToken(slot));
        return true;
    });
}

bool CommitImplicit(DocumentController& controller, int slot, const TEquationFunction& record) {
    return controller.commit(Change::Definitions | Change::Styles, [&](ChangeTracking& marks) {
        TEquationFunction& implicit = Doc().Cfn[slot];
        // Changing the locus point also drops afterimages, even when the formula is unchanged.
        if (implicit.equationO.TextType != record.equationO.TextType ||
            implicit.LocusPointchar != record.LocusPointchar)
            Bpnt().Deletecfn(slot);
        implicit = record.equation.TextType.empty() ? TEquationFunction{} : record;
        if (!implicit.equation.ExecType.empty())
            TheDocument().DefaultGraphStyle = {implicit.Colorno, implicit.Lwidth, implicit.Lstyle};
        marks.DefinitionChanged(ImplicitToken(slot));
        return true;
    });
}

} // namespace veltar
