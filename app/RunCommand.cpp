#include "app/RunCommand.h"

#include "app/ExportCommand.h"
#include "script/Macro.h"
#include "ui/FontSubstitutes.h"
#include "ui/controller/DocumentController.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptSession.h"

#include <QGuiApplication>

#include <ostream>

namespace veltar {

int RunScriptCommand(const std::string& block, const ExportRequest& request, const char* program,
                     std::ostream& err, std::int64_t* virtualMs) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);
    InstallFontSubstitutes();
    DocumentController controller;
    HeadlessScriptHost host(controller, err);
    // The session compiles the project's scripts while it is read.
    ScriptSession session(controller, host);
    const FileResult opened = OpenForExport(controller, request, true);
    Report(opened, err);
    if (!opened.ok) return kExitFailure;
    const auto index = Macro().BlockIndexOfName(QString::fromUtf8(block.c_str()));
    if (!index) {
        err << "veltar: --run: the project has no script block named '" << block << "'\n";
        return kExitUsage;
    }
    PrepareDrawingArea(controller, request);
    session.run(*index);
    host.finish(session.runtime());
    if (virtualMs) *virtualMs = host.elapsed();
    const bool ranToEnd = !session.runtime().ScriptAbort();
    if (!request.output.empty()) {
        const FileResult written = WriteOutput(controller, request.output);
        Report(written, err);
        if (!written.ok) return kExitFailure;
    }
    return ranToEnd ? kExitOk : kExitAbandoned;
}

} // namespace veltar
