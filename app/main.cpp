// The program: the graph window, or the evaluation, export and run modes of the command line.
#include "app/CommandLine.h"
#include "app/EvalCommand.h"
#include "app/ExportCommand.h"
#include "app/RunCommand.h"
#include "app/WindowStart.h"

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
        return RunExportCommand(line.exporting, argv[0], std::cerr);
    case CommandLine::Mode::Run:
        return RunScriptCommand(line.runBlock, line.exporting, argv[0], std::cerr);
    case CommandLine::Mode::Window:
        break;
    }
    return RunGraphWindow(argc, argv);
}
