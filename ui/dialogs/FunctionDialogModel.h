#pragma once
// The function dialog without its widgets: the working copy of a graph
// y1..y20 or an implicit function C1..C9, its caption and label, and what OK
// and "削除" do with it.  The document is changed only by a commit through
// the controller; a refused OK leaves it as it was.

#include "engine/evaluation/DocumentSlots.h"
#include "ui/calculator/CalculatorOwner.h"
#include "ui/dialogs/FunctionCommit.h"

#include <QString>

namespace veltar {

class DocumentController;

enum class FunctionKind { Graph, Implicit };

class FunctionDialogModel {
public:
    FunctionDialogModel(FunctionKind kind, int slot);

    FunctionKind kind() const { return kind_; }
    int slot() const { return slot_; }
    bool isImplicit() const { return kind_ == FunctionKind::Implicit; }
    // The working copy; styles are edited on it directly.
    TEquationFunction& copy() { return copy_; }
    const TEquationFunction& copy() const { return copy_; }

    // "y3=" or "C2:", drawn before the formula and the calculator's prompt.
    QString label() const;
    // The label without its "=" (graph) or ":" (implicit) + "のプロパティ".
    QString caption() const;
    // The calculator edits the working copy's formula.
    CalculatorOwner formulaOwner();
    bool hasFormula() const { return !copy_.equation.TextType.empty(); }

    struct Outcome {
        bool closes = false;    // the window closes (committed or refused for good)
        bool committed = false; // the document took the working copy
        Refusal refusal;        // the message to show, if any
    };
    // OK: an empty formula deletes the object; a graph using y or r is
    // refused with a warning and the window stays open; a circular
    // definition keeps the previous one and the window closes.
    Outcome ok(DocumentController& controller);
    // "削除": the working copy becomes the blank record and OK runs.
    Outcome remove(DocumentController& controller);

private:
    FunctionKind kind_;
    int slot_;
    TEquationFunction copy_;
};

} // namespace veltar
