#pragma once
// The work on one expanded entry while its Tlineset is built.

#include "script/BlockExpansion.h"
#include "script/Macro.h"

#include <vector>

namespace veltar {

struct LineJob {
    const std::vector<ScriptEntry>& entries;
    int index;                  // of the entry in `entries`
    const Tmacrocommand& macro; // resolves Call names
    TMacroCommandsub& block;    // receives the block flags
    Tlineset line;              // parameter, msg and gfunc being built
    std::vector<ScriptError>& errors;

    const QString& text() const;
    int type() const;
    // Records an error against the entry's source line.
    void fail(const QString& message);
    // Appends the compiled expression to gfunc (trimmed on the left; an empty
    // text gives an empty expression; "Popvalue" is kept uncompiled).  A text
    // that does not compile records "無効な式です" and appends an empty expression.
    void addExpression(const QString& expression);
};

} // namespace veltar
