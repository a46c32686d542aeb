#pragma once
// The Tlineset of a command line: every line type except the assignment,
// the control lines and the block flags (On-Change, OnMouseup, HideScript).

#include "script/LineJob.h"

namespace veltar {

void CompileCommand(LineJob& job);

} // namespace veltar
