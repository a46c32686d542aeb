/*
 * Holds the one exported entry that a loader finds by name. It sends the export and run modes to
 * their commands, with messages on standard error, and every other mode to the graph window.
 */
#include "app/DesktopModes.h"

#include "app/ExportCommand.h"
#include "app/RunCommand.h"
#include "app/WindowStart.h"

#include <iostream>

// The entry that the program finds by name (kDesktopEntry).
extern "C" __attribute__((visibility("default"))) int VeltarRunDesktopMode(const veltar::CommandLine& line,
                                                                           int argc, char** argv) {
    using namespace veltar;
    switch (line.mode) {
    case CommandLine::Mode::Export:
        return RunExportCommand(line.exporting, argv[0], std::cerr);
    case CommandLine::Mode::Run:
        return RunScriptCommand(line.runBlock, line.exporting, argv[0], std::cerr);
    default:
        return RunGraphWindow(argc, argv);
    }
}
