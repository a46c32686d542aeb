#pragma once
// Sending the calculator's input to its owner ("定義end" and "値out"): the
// input is compiled in the owner's mode, checked by the owner's rules
// (x and y refused in a parameter's definition, y and r in a graph, circular
// definitions everywhere) and stored through one undoable commit, or into the
// owner's working copy when a dialog edits one.  A refusal changes nothing.

#include "ui/ShowMsg.h"
#include "ui/calculator/CalculatorOwner.h"

#include <QString>

namespace veltar {

class DocumentController;

enum class SendKind { Definition, Value };

struct SendOutcome {
    bool accepted = false;
    QString message; // to show when refused; empty for a silent refusal
    MsgKind kind = MsgKind::Error;
};

SendOutcome SendToOwner(DocumentController& controller, const CalculatorOwner& owner, const QString& text,
                        SendKind kind);

} // namespace veltar
