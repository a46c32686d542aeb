/*
 * Keeps an editable copy of one graph or implicit function slot, taken from the document when the
 * model is made, and decides what OK does with it. The calculator edits that copy through the
 * pointer handed out by formulaOwner. ok() checks a separate record built from the copy and
 * commits it through the controller only when the check does not refuse it. remove() blanks the
 * copy and then runs the same OK path.
 */
#include "ui/dialogs/FunctionDialogModel.h"

#include "document/Document.h"

namespace veltar {

FunctionDialogModel::FunctionDialogModel(FunctionKind kind, int slot) : kind_(kind), slot_(slot) {
    if (isImplicit()) {
        // For an implicit function the editable equation starts from equationO, and ok() writes it
        // back there before checking.
        copy_ = Doc().Cfn[slot];
        copy_.equation = copy_.equationO;
        return;
    }
    copy_ = Doc().Yfx[slot];
    // An empty ExecType means the slot holds no formula yet, so it starts with the document's
    // default graph style.
    if (copy_.equation.ExecType.empty()) {
        const TLineStyleSet& style = TheDocument().DefaultGraphStyle;
        copy_.Colorno = style.Colorno;
        copy_.Lwidth = style.Lwidth;
        copy_.Lstyle = style.Lstyle;
    }
}

QString FunctionDialogModel::label() const {
    return isImplicit() ? QStringLiteral("C%1:").arg(slot_) : QStringLiteral("y%1=").arg(slot_);
}

QString FunctionDialogModel::caption() const {
    QString name = label();
    // For graph slot 3, "y3=" loses its "=" and becomes "y3のプロパティ".
    name.remove(int(name.indexOf(isImplicit() ? u':' : u'=')), 1);
    return name + QStringLiteral("のプロパティ");
}

CalculatorOwner FunctionDialogModel::formulaOwner() {
    CalculatorOwner owner{isImplicit() ? OwnerKind::Implicit : OwnerKind::Graph, slot_};
    // The pointer goes into copy_, so the owner is usable only while this model exists.
    owner.workingCopy = &copy_.equation;
    owner.caption = label();
    return owner;
}

FunctionDialogModel::Outcome FunctionDialogModel::ok(DocumentController& controller) {
    // The check and commit work on this record, so a refusal leaves copy_ exactly as the user left
    // it.
    TEquationFunction record = copy_;
    Outcome outcome;
    if (isImplicit()) {
        record.equationO = record.equation;
        outcome.refusal = CheckImplicit(slot_, record);
    } else {
        outcome.refusal = CheckGraph(slot_, record);
    }
    if (outcome.refusal.refused) {
        // A warning (y or r in a graph) lets the user mend the formula.
        outcome.closes = outcome.refusal.kind != MsgKind::Warning;
        return outcome;
    }
    outcome.committed =
        isImplicit() ? CommitImplicit(controller, slot_, record) : CommitGraph(controller, slot_, record);
    outcome.closes = true;
    return outcome;
}

FunctionDialogModel::Outcome FunctionDialogModel::remove(DocumentController& controller) {
    // Resetting to a default-constructed record sends the blank formula through the same check and
    // commit as OK.
    copy_ = TEquationFunction{};
    return ok(controller);
}

} // namespace veltar
