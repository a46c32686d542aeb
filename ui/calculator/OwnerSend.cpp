/*
 * Carries an accepted calculator text to its owner. SendToOwner first compiles the text in the
 * owner's mode and, for value sends, swaps in the value's text. It then either stores the text in
 * a dialog's working copy or dispatches by owner kind. Each Send helper checks or compiles a copy
 * first and changes the document only inside controller.commit, marking what changed. An empty
 * outcome refuses silently and keeps the calculator open.
 */
#include "ui/calculator/OwnerSend.h"

#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/References.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/calculator/CalculatorValue.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/FunctionCommit.h"

#include <cmath>

namespace veltar {

namespace {

// A compile refusal always shows as an error.
SendOutcome Refused(const CompileResult& result) {
    return {false, QString::fromStdU16String(result.message), MsgKind::Error};
}

SendOutcome Refused(const Refusal& refusal) {
    return {false, refusal.message, refusal.kind};
}

// A commit that reports no change becomes a refusal with no message, so the window stays open
// without a box.
SendOutcome Outcome(bool committed) {
    return {committed, {}, MsgKind::Error};
}

std::u16string PointName(int slot) {
    return std::u16string(1, PntLetters[slot - 1]);
}

std::u16string ParameterName(int slot) {
    return std::u16string(1, PrmLetters[slot - kFirstPrm]);
}

// Any kind other than the three components, PointVector among them, maps to the position vector.
TVeltarfunction& PointField(OwnerKind kind, TPointFunction& point) {
    switch (kind) {
    case OwnerKind::PointX:
        return point.px;
    case OwnerKind::PointY:
        return point.Py;
    case OwnerKind::PointRadius:
        return point.Pr;
    default:
        return point.pV;
    }
}

SendOutcome SendGraph(DocumentController& controller, int slot, const std::u16string& text) {
    // The record is edited as a copy. A slot with no compiled equation takes the document's
    // default line style.
    TEquationFunction record = Doc().Yfx[slot];
    if (record.equation.ExecType.empty()) {
        const TLineStyleSet style = TheDocument().DefaultGraphStyle;
        record.Colorno = style.Colorno;
        record.Lwidth = style.Lwidth;
        record.Lstyle = style.Lstyle;
    }
    record.equation.TextType = text;
    Refusal refusal = CheckGraph(slot, record);
    if (refusal.refused) return Refused(refusal);
    return Outcome(CommitGraph(controller, slot, record));
}

SendOutcome SendImplicit(DocumentController& controller, int slot, const std::u16string& text) {
    TEquationFunction record = Doc().Cfn[slot];
    record.equation.TextType = text;
    Refusal refusal = CheckImplicit(slot, record);
    if (refusal.refused) return Refused(refusal);
    return Outcome(CommitImplicit(controller, slot, record));
}

SendOutcome SendPoint(DocumentController& controller, const CalculatorOwner& owner,
                      const std::u16string& text) {
    TVeltarfunction& target = PointField(owner.kind, Doc().Pnt[owner.slot]);
    // The third argument is the compile mode, here the point's slot, as CompileModeOf gives.
    Acceptance accepted = AcceptDefinition(target, text, owner.slot, PointName(owner.slot), owner.slot, true);
    if (!accepted.result) return Refused(accepted.result);
    return Outcome(controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
        TPointFunction& point = Doc().Pnt[owner.slot];
        PointField(owner.kind, point) = accepted.definition;
        // For a point or a circle, setting the vector also rewrites px and Py to read its
        // components. For (1,2), px becomes ((1,2)).x and Py becomes ((1,2)).y, both compiled with
        // the slot as mode.
        if (owner.kind == OwnerKind::PointVector &&
            (point.kind == PointKind::Point || point.kind == PointKind::Circle)) {
            point.px.TextType = u"(" + text + u").x";
            point.Py.TextType = u"(" + text + u").y";
            CompileText(point.px, owner.slot, false);
            CompileText(point.Py, owner.slot, false);
        }
        marks.DefinitionChanged(TokenOfPointNumber(owner.slot));
        return true;
    }));
}

SendOutcome SendUserFunction(DocumentController& controller, int slot, const std::u16string& text) {
    Acceptance accepted =
        AcceptDefinition(Doc().Usr[slot], text, mode::UserFunction, UserFunctionName(slot), -1, true);
    if (!accepted.result) return Refused(accepted.result);
    return Outcome(controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
        Doc().Usr[slot] = accepted.definition;
        marks.DefinitionChanged(TokenOfUsrSlot(slot));
        return true;
    }));
}

SendOutcome SendParameter(DocumentController& controller, const CalculatorOwner& owner,
                          const std::u16string& text, SendKind kind) {
    const int slot = owner.slot;
    // A definition may not use x or y; a value send has no such restriction.
    const Restriction restriction = kind == SendKind::Definition ? Restriction::NoXY : Restriction::None;
    Acceptance accepted = AcceptDefinition(Doc().Prm(slot).Defprm, text, mode::Plain, ParameterName(slot), -1,
                                           true, restriction);
    if (!accepted.result) return Refused(accepted.result);
    const Tvalue value = EvaluateInput(QString::fromStdU16String(text), owner).value;
    // A value send whose value is undefined refuses silently, before anything is committed.
    if (kind == SendKind::Value && !value.effective) return {};
    return Outcome(controller.commit(Change::Definitions | Change::Parameters, [&](ChangeTracking& marks) {
        Tparam& parameter = Doc().Prm(slot);
        parameter.Defprm = accepted.definition;
        // Both kinds of send store the accepted definition, and Defmode records which kind was
        // made. The numeric Value changes only when the value is defined with dimension 1.
        parameter.Defmode = kind == SendKind::Definition;
        if (value.effective && value.dimension == 1) parameter.Value = value.Value;
        marks.DefinitionChanged(TokenOfParamSlot(slot));
        marks.ParameterChanged(slot);
        return true;
    }));
}

SendOutcome SendStepWidth(DocumentController& controller, const CalculatorOwner& owner, const QString& text) {
    const Tvalue value = EvaluateInput(text, owner).value;
    if (!value.effective || value.dimension != 1) return {};
    return Outcome(controller.commit(Change::Parameters, [&](ChangeTracking& marks) {
        Tparam& parameter = Doc().Prm(owner.slot);
        // Without Dsum the step is made positive, so -0.5 becomes 0.5. A zero or unchanged step
        // commits nothing, and the send ends as a silent refusal.
        const Extended step = parameter.Dsum ? value.Value : std::fabs(value.Value);
        if (step == 0 || step == parameter.Delta) return false;
        parameter.Delta = step;
        marks.ParameterChanged(owner.slot);
        return true;
    }));
}

// The interval bounds and the table formula: plain values stored as typed.
SendOutcome SendPlain(DocumentController& controller, TVeltarfunction& target, const std::u16string& text,
                      Changes what) {
    TVeltarfunction compiled;
    compiled.TextType = text;
    // Compiling into a local copy leaves the target untouched when the text is refused.
    CompileResult result = CompileText(compiled, mode::Plain, true);
    if (!result) return Refused(result);
    return Outcome(controller.commit(what, [&](ChangeTracking& marks) {
        target = compiled;
        marks.ObjectsChanged = true;
        return true;
    }));
}

// Step 2 of sending: "値out" to an owner without a parameter sends the value's text.
bool ReplaceByValue(const CalculatorOwner& owner, QString& text) {
    // For 1/3 the text becomes 0.333333333333. An undefined value refuses the send.
    const Tvalue value = EvaluateInput(text, owner).value;
    if (!value.effective) return false;
    text = ValueText(value);
    return true;
}

} // namespace

SendOutcome SendToOwner(DocumentController& controller, const CalculatorOwner& owner, const QString& input,
                        SendKind kind) {
    TVeltarfunction check;
    check.TextType = input.toStdU16String();
    // Blank input skips the compile check and goes on to the owner as it is.
    if (!input.trimmed().isEmpty()) {
        TEquationFunction relation;
        relation.equation = check;
        // An implicit relation is checked as a whole equation record; any other owner compiles in
        // its own mode.
        CompileResult compiled = owner.kind == OwnerKind::Implicit
                                     ? CompileEquation(relation, true)
                                     : CompileText(check, CompileModeOf(owner), true, -1);
        if (!compiled) return Refused(compiled);
    }
    QString text = input;
    const bool parameterTarget = owner.kind == OwnerKind::Parameter;
    // Parameters keep the typed text for value sends, since SendParameter evaluates it itself.
    // Other owners receive the value's text instead.
    if (kind == SendKind::Value && !parameterTarget && !ReplaceByValue(owner, text)) return {};
    const std::u16string body = text.toStdU16String();

    if (owner.workingCopy) {
        TVeltarfunction copy;
        copy.TextType = body;
        // The working copy gets the text without a commit. Implicit relations and empty text are
        // stored uncompiled.
        if (owner.kind != OwnerKind::Implicit && !body.empty())
            CompileText(copy, CompileModeOf(owner), false);
        *owner.workingCopy = copy;
        return {true, {}, MsgKind::Error};
    }
    switch (owner.kind) {
    case OwnerKind::Graph:
        return SendGraph(controller, owner.slot, body);
    case OwnerKind::Implicit:
        return SendImplicit(controller, owner.slot, body);
    case OwnerKind::PointVector:
    case OwnerKind::PointX:
    case OwnerKind::PointY:
    case OwnerKind::PointRadius:
        return SendPoint(controller, owner, body);
    case OwnerKind::Parameter:
        return SendParameter(controller, owner, body, kind);
    case OwnerKind::UserFunction:
        return SendUserFunction(controller, owner.slot, body);
    case OwnerKind::IntervalStart:
        return SendPlain(controller, Doc().Interval.Sfunc, body, Change::Definitions);
    case OwnerKind::IntervalEnd:
        return SendPlain(controller, Doc().Interval.Efunc, body, Change::Definitions);
    case OwnerKind::TableFormula:
        return SendPlain(controller, Doc().TableFormula, body, Change::Table);
    case OwnerKind::TableCell:
    case OwnerKind::InsertedText:
        // Cells and inserted texts hand the text, value-replaced for a value send, to the
        // receiver. They count as accepted even when there is no receiver.
        if (owner.textReceiver) owner.textReceiver(text);
        return {true, {}, MsgKind::Error};
    case OwnerKind::StepWidth:
        return SendStepWidth(controller, owner, text);
    case OwnerKind::RangeEnd:
        // A range end without a working copy is refused silently.
        return {};
    }
    return {};
}

} // namespace veltar
