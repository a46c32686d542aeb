#pragma once
// The first three passes of compiling a block: the control structures If,
// For and Next are rewritten into primitive lines (If then / Else / Endif,
// While / Wend and the value stack), Inc, Dec and Pop into assignments and
// stack lines, and the "_name" shorthand into Call.

#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

// One line of the expanded block.
struct ScriptEntry {
    QString text;        // without "#" and comment, trimmed
    int type = 0;        // lt:: line type
    int sourceLine = -1; // index into the block's TextType; -1 for a generated line
};

struct ScriptError {
    QString message;
    int sourceLine = -1; // -1: the message carries no line number
};

struct ExpandedBlock {
    std::vector<ScriptEntry> entries; // at most kMaxBlockEntries
    std::vector<ScriptError> errors;
    // The block outgrew the fixed tables (more than kMaxBlockEntries entries or
    // For loops nested deeper than kMaxForNesting); it must not be compiled.
    bool refused = false;
};

// `textType` holds the block's source lines, each beginning with "#".
ExpandedBlock ExpandBlock(const QStringList& textType);

} // namespace veltar
