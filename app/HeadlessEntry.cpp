// The entry of the headless library (DesktopModes.h): the export and run modes.
#include "app/DesktopModes.h"
#include "app/ExportCommand.h"
#include "app/RunCommand.h"

#include <iostream>

extern "C" __attribute__((visibility("default"))) int VeltarRunDesktopMode(const veltar::CommandLine& line,
                                                                           int /*argc*/, char** argv) {
    using namespace veltar;
    if (line.mode == CommandLine::Mode::Run)
        return RunScriptCommand(line.runBlock, line.exporting, argv[0], std::cerr);
    RunExportCommand(line.exporting, argv[0], std::cerr);
}
