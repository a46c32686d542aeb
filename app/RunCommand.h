#pragma once
// The run mode of the command line: a script block of a project runs to its
// end without a display, its waits counted on a virtual clock, and the
// drawing as the run left it is written like the export mode writes it.

#include "app/CommandLine.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace veltar {

// Opens `request.project` as the export does, gives the drawing area the
// requested or the stored size, runs the block named `block` (the first
// block of that name) and, when `request.output` is set, writes it (also
// after an abandoned run).  Every message (the project's, the scripts', the
// run's) goes to `err`, one a line after "veltar: ".  Returns kExitOk when
// the block ran to its end, kExitAbandoned when the run was abandoned or the
// block refused to run (or the project could not be read, the output not
// written), kExitUsage when no block has that name.  `virtualMs` receives
// the run's length on the virtual clock.
int RunScriptCommand(const std::string& block, const ExportRequest& request, const char* program,
                     std::ostream& err, std::int64_t* virtualMs = nullptr);

} // namespace veltar
