// The program: the evaluation mode here, the graph window and the export and
// run modes of the command line from the desktop library (DesktopModes.h).
#include "app/CommandLine.h"
#include "app/DesktopModes.h"
#include "app/EvalCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace veltar;
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.mode) {
    case CommandLine::Mode::Help:
        std::cout << UsageText();
        return kExitOk;
    case CommandLine::Mode::UsageError:
        std::cerr << "veltar: " << line.error << "\n\n" << UsageText();
        return kExitUsage;
    case CommandLine::Mode::Eval:
        return RunEvalCommand(line, std::cin, std::cout, std::cerr);
    case CommandLine::Mode::Export:
    case CommandLine::Mode::Run:
    case CommandLine::Mode::Window:
        break;
    }
    return RunDesktopMode(line, argc, argv);
}
