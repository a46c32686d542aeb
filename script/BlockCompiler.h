#pragma once
// Compiling one block of the script set into its Tlineset lines.

#include "script/Macro.h"

#include <QStringList>

namespace veltar {

struct BlockCompileResult {
    // One line per distinct error, in the order found: the message, ": ", the
    // source line number (from 1) and the source line without its "#"; a
    // message without a line (For and Next not matching, ...) stands alone.
    // Empty when the block compiled.  The windows show them in one warning box.
    QStringList messages;
    // The expanded lines, each followed by " // " and its source line index
    // (-1 for a generated line): the listing shown while Alt is held.
    QStringList listing;
};

// Compiles `macro.block[index]`'s TextType into its `lines` and sets its
// `compiled`, `visible`, `OnmouseupExec` and `onparamtable`.  A block that
// outgrows the fixed tables keeps no lines.  Every entry is compiled even
// after an error, so that all messages come out at once.
BlockCompileResult CompileBlock(Tmacrocommand& macro, int index);

} // namespace veltar
