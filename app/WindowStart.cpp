#include "app/WindowStart.h"

#include "document/Document.h"
#include "plot/formula/FormulaLabelHook.h"
#include "ui/FontSubstitutes.h"
#include "ui/GraphAreaForm.h"
#include "ui/InitialFile.h"
#include "ui/controller/DocumentController.h"
#include "ui/script/ScriptSession.h"
#include "ui/script/WindowScriptHost.h"
#include "ui/settings/StoredSettings.h"

#include <QApplication>

#include <iostream>

namespace veltar {

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

namespace {

// Qt would abort with a message about platform plugins; say what is missing
// and point to the modes that need no display.
void ExplainMissingDisplay(const char* program) {
    std::cerr
        << "veltar: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set).\n"
        << "Expressions can be evaluated without a display, for example:\n"
        << "  " << program << " --eval \"sin(Pi/6)\"\n"
        << "and projects exported as pictures, for example:\n"
        << "  " << program << " --export drawing.png drawing.vlt\n"
        << "See " << program << " --help for these modes.\n";
}

} // namespace

int RunGraphWindow(int argc, char** argv) {
    if (!DisplayAvailable()) {
        ExplainMissingDisplay(argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    InstallFormulaDisplay();
    LoadStoredWindowState();
    QObject::connect(&application, &QApplication::aboutToQuit, &SaveStoredWindowState);
    DocumentController controller;
    controller.participants().applyStoredOptions = ApplyStoredOptions;
    controller.newDocument();
    TGraphAreaForm graphArea(controller);
    WindowScriptHost scriptHost(controller, &graphArea);
    scriptHost.paintNow = [&graphArea] { graphArea.paintBox()->repaint(); };
    ScriptSession scripts(controller, scriptHost);
    scriptHost.setRuntime(&scripts.runtime());
    graphArea.show();
    // Qt has taken its own options out of the arguments; the rest name the project.
    DrawInitialFile(graphArea, QApplication::arguments().mid(1));
    return QApplication::exec();
}

} // namespace veltar
