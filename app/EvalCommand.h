#pragma once
// The evaluation mode of the command line: no window, no display.

#include "app/CommandLine.h"

#include <iosfwd>

namespace veltar {

// Resets the engine, applies the settings in order, then compiles each
// expression as a plain value and evaluates it once (inputs x and y from
// --set, 0 otherwise), writing one line per expression to `out`:
// a number in the project file's number text, a pair "(X, Y)", "undefined",
// or "error: " and the compiler's message.  The expression "-" stands for the
// lines of `in`.  A --define that does not compile is reported on `err`.
// Returns kExitOk, kExitCompileError or kExitUsage.
int RunEvalCommand(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace veltar
