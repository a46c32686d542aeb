#pragma once
// What the calculator edits and where an accepted expression goes: the owner
// of the text.  The calculator is the one editor of expressions; every owner
// decides the compile mode, the prompt caption, which send buttons are shown
// and how an accepted expression is stored.

#include "engine/compiler/Expression.h"
#include "engine/values/Value.h"

#include <QString>

#include <functional>

namespace veltar {

enum class OwnerKind {
    Graph,         // y1..y20 (slot 1..20)
    Implicit,      // C1..C9 (slot 1..9)
    PointVector,   // a point's position vector pV (slot 1..22)
    PointX,        // a point's x component px
    PointY,        // a point's y component Py
    PointRadius,   // a circle's radius or a curve's second expression Pr
    Parameter,     // a parameter's value or defining expression (slot 1..14)
    UserFunction,  // f, g, h, f1..f5 (slot 1..8)
    IntervalStart, // the integral interval's lower bound
    IntervalEnd,   // the integral interval's upper bound
    TableFormula,  // the table formula that fills selected rows
    TableCell,     // one cell's text; x, y, z, w are its neighbours
    StepWidth,     // a parameter's step width (slot 1..14)
    RangeEnd,      // an end of a curve's range (a plain value), only in a dialog's working copy
    InsertedText,  // an expression inserted into a text (the note's scripts) by textReceiver
};

struct CalculatorOwner {
    OwnerKind kind = OwnerKind::Graph;
    int slot = 0;
    // A dialog's private copy: when set, an accepted expression is stored
    // here (compiled) instead of being committed to the document.
    TVeltarfunction* workingCopy = nullptr;
    // The prompt in front of the input; empty means the owner's own caption.
    QString caption;
    // The text of a table cell being edited, and where its accepted text goes
    // (the table accepts it as a cell text; an inserted text is put at the caret).
    QString cellText;
    std::function<void(const QString&)> textReceiver;
    // The neighbour values a table cell expression reads as x, y, z, w.
    Tvalue x = MakeReal(0), y = MakeReal(0), z = MakeReal(0), w = MakeReal(0);
};

// The compile mode of the owner's expressions (the calculator's identity).
int CompileModeOf(const CalculatorOwner& owner);
// The prompt caption shown in front of the input ("y1=", "C2:", "f(x)=", "a=",
// "Stepsize=", "Cell(j,l)=", ...); also the input's accessible name.
QString PromptOf(const CalculatorOwner& owner);
// Whether "値out" (send the value) is offered; "定義end" is always offered.
bool OffersValueOut(const CalculatorOwner& owner);
// The owner's current text, which the calculator starts from.
QString CurrentTextOf(const CalculatorOwner& owner);

} // namespace veltar
