#pragma once
// The last pass of compiling a block: one Tlineset per expanded entry, with
// its expressions compiled once, its jump target or code, and its checks.

#include "script/BlockExpansion.h"
#include "script/Macro.h"

#include <vector>

namespace veltar {

// Stores one line per entry into `block.lines` and sets the block's
// `onparamtable`, `OnmouseupExec` and `visible` from its On-Change, OnMouseup
// and HideScript lines.  `macro` resolves the block names of Call and Sub.
// Every failed check appends an error with the entry's source line.
void CompileEntries(const std::vector<ScriptEntry>& entries, const Tmacrocommand& macro,
                    TMacroCommandsub& block, std::vector<ScriptError>& errors);

} // namespace veltar
