/*
 * Answers, for each kind of calculator owner, its compile mode, prompt, value button and starting
 * text, reading the document's slots through Doc(). StoredFunction is the shared lookup from an
 * owner to the function record it edits in the document. It returns null for kinds that keep no
 * record there. A caption set on the owner overrides the prompt, and a working copy overrides the
 * starting text.
 */
#include "ui/calculator/CalculatorOwner.h"

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/References.h"
#include "engine/values/NumberText.h"

namespace veltar {

namespace {

QString ParameterLetter(int slot) {
    // Parameter letters are indexed from kFirstPrm, and the letter '@' is shown as θ.
    const char16_t letter = PrmLetters[slot - kFirstPrm];
    return letter == u'@' ? QStringLiteral("θ") : QString(QChar(letter));
}

QString PointLetterText(int slot) {
    // Point slots count from 1.
    return QString(QChar(PntLetters[slot - 1]));
}

const TVeltarfunction* StoredFunction(const CalculatorOwner& owner) {
    DocumentSlots& doc = Doc();
    switch (owner.kind) {
    case OwnerKind::Graph:
        return &doc.Yfx[owner.slot].equation;
    case OwnerKind::Implicit:
        return &doc.Cfn[owner.slot].equationO;
    case OwnerKind::PointVector:
        return &doc.Pnt[owner.slot].pV;
    case OwnerKind::PointX:
        return &doc.Pnt[owner.slot].px;
    case OwnerKind::PointY:
        return &doc.Pnt[owner.slot].Py;
    case OwnerKind::PointRadius:
        return &doc.Pnt[owner.slot].Pr;
    case OwnerKind::Parameter:
        // A parameter has a stored function only when an expression defines it; a plain-valued
        // parameter yields null.
        return doc.Prm(owner.slot).Defmode ? &doc.Prm(owner.slot).Defprm : nullptr;
    case OwnerKind::UserFunction:
        return &doc.Usr[owner.slot];
    case OwnerKind::IntervalStart:
        return &doc.Interval.Sfunc;
    case OwnerKind::IntervalEnd:
        return &doc.Interval.Efunc;
    case OwnerKind::TableFormula:
        return &doc.TableFormula;
    case OwnerKind::TableCell:
    case OwnerKind::StepWidth:
    case OwnerKind::RangeEnd:
    case OwnerKind::InsertedText:
        return nullptr;
    }
    return nullptr;
}

} // namespace

int CompileModeOf(const CalculatorOwner& owner) {
    switch (owner.kind) {
    case OwnerKind::Graph:
        return mode::Graph;
    case OwnerKind::Implicit:
        return mode::Relation;
    case OwnerKind::PointVector:
    case OwnerKind::PointX:
    case OwnerKind::PointY:
    case OwnerKind::PointRadius:
        // Point owners compile with their slot number as the mode.
        return owner.slot;
    case OwnerKind::UserFunction:
        return mode::UserFunction;
    // Parameters, interval bounds, the table formula and cells, the step width, range ends and
    // inserted texts all compile as plain values.
    default:
        return mode::Plain;
    }
}

QString PromptOf(const CalculatorOwner& owner) {
    if (!owner.caption.isEmpty()) return owner.caption;
    switch (owner.kind) {
    case OwnerKind::Graph:
        // A graph in slot 3 prompts y3=.
        return QStringLiteral("y%1=").arg(owner.slot);
    case OwnerKind::Implicit:
        return QStringLiteral("C%1:").arg(owner.slot);
    case OwnerKind::PointVector:
        return PointLetterText(owner.slot) + QStringLiteral("=");
    case OwnerKind::PointX:
        return QStringLiteral("x=");
    case OwnerKind::PointY:
        return QStringLiteral("y=");
    case OwnerKind::PointRadius:
        return QStringLiteral("r=");
    case OwnerKind::Parameter:
        return ParameterLetter(owner.slot) + QStringLiteral("=");
    case OwnerKind::UserFunction:
        return QString::fromStdU16String(UserFunctionName(owner.slot)) + QStringLiteral("(x)=");
    case OwnerKind::IntervalStart:
        return QStringLiteral("下限");
    case OwnerKind::IntervalEnd:
        return QStringLiteral("上限");
    case OwnerKind::TableFormula:
    case OwnerKind::TableCell:
        return QStringLiteral("Cell(j,l)=");
    case OwnerKind::StepWidth:
        return QStringLiteral("Stepsize=");
    case OwnerKind::RangeEnd:
        return QStringLiteral("変域");
    case OwnerKind::InsertedText:
        return QStringLiteral("式=");
    }
    return {};
}

bool OffersValueOut(const CalculatorOwner& owner) {
    return owner.kind == OwnerKind::Parameter || owner.kind == OwnerKind::StepWidth ||
           owner.kind == OwnerKind::TableCell || owner.kind == OwnerKind::InsertedText;
}

QString CurrentTextOf(const CalculatorOwner& owner) {
    // The lookups run in order. A working copy wins over everything, then a table cell's own text,
    // then the step width or a plain-valued parameter as a formatted number, then the stored
    // function's text, and otherwise empty.
    if (owner.workingCopy) return QString::fromStdU16String(owner.workingCopy->TextType);
    if (owner.kind == OwnerKind::TableCell) return owner.cellText;
    if (owner.kind == OwnerKind::StepWidth)
        return QString::fromStdString(FormatNumber(Doc().Prm(owner.slot).Delta));
    if (owner.kind == OwnerKind::Parameter && !Doc().Prm(owner.slot).Defmode)
        return QString::fromStdString(FormatNumber(Doc().Prm(owner.slot).Value));
    const TVeltarfunction* f = StoredFunction(owner);
    return f ? QString::fromStdU16String(f->TextType) : QString();
}

} // namespace veltar
