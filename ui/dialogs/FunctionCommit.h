#pragma once
// Checking and committing the definition of a y = f(x) graph (y1..y20) or an
// implicit function (C1..C9).  The checks compile a record in place and leave
// the document as it was; the commits are one undoable action each through
// the document controller.

#include "engine/evaluation/DocumentSlots.h"
#include "ui/ShowMsg.h"

#include <QString>

namespace veltar {

class DocumentController;

// Why a definition was refused: the message to show and its kind; an empty
// message with `refused` means a refusal that was already explained.
struct Refusal {
    bool refused = false;
    QString message;
    MsgKind kind = MsgKind::Error;
};

// Compiles record.equation.TextType as graph y`slot` and refuses formulas
// that use y or r (directly or through the definitions they name, a warning)
// and circular definitions.  An empty text is accepted (it deletes the graph).
Refusal CheckGraph(int slot, TEquationFunction& record);
// Compiles record.equation.TextType as implicit function C`slot` and refuses
// a definition that refers to C`slot` itself or closes a parameter-locus
// cycle through its locus point.  An empty text is accepted.
Refusal CheckImplicit(int slot, TEquationFunction& record);

// Stores a checked record: one undo snapshot; afterimages dropped when the
// formula changed (for an implicit function also when its locus point
// changed); implicit functions naming the graph recompiled; the default
// graph style follows a defined graph; the names marked changed and redrawn.
bool CommitGraph(DocumentController& controller, int slot, const TEquationFunction& record);
bool CommitImplicit(DocumentController& controller, int slot, const TEquationFunction& record);

} // namespace veltar
