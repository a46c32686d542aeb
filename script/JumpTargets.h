#pragma once
// Jump targets of the primitive control lines in an expanded block.  Nesting
// is counted per pair of line types (While/Wend, If/Endif).

#include "script/BlockExpansion.h"

#include <vector>

namespace veltar {

// While at `at`: the index of its Wend, or the number of entries when there is none.
int WhileTarget(const std::vector<ScriptEntry>& entries, int at);
// Wend at `at`: the index of its While minus 1, or `at` when there is none.
int WendTarget(const std::vector<ScriptEntry>& entries, int at);
// If at `at`: the index of the next Else or Endif of its level, or the number of entries.
int IfTarget(const std::vector<ScriptEntry>& entries, int at);
// Else at `at`: the index of its Endif, or the number of entries.
int ElseTarget(const std::vector<ScriptEntry>& entries, int at);

} // namespace veltar
