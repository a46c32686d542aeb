#include "app/WindowStart.h"

#include "document/Document.h"
#include "plot/formula/FormulaLabelHook.h"
#include "script/sound/TSound.h"
#include "ui/FontSubstitutes.h"
#include "ui/InitialFile.h"
#include "ui/controller/DocumentController.h"
#include "ui/editors/ProgramEditors.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/mainmenu/FileCommands.h"
#include "ui/mainmenu/MainMenu.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/WindowCaption.h"
#include "ui/panel/WindowPairer.h"
#include "ui/script/ScriptButtons.h"
#include "ui/script/ScriptSession.h"
#include "ui/script/WindowScriptHost.h"
#include "ui/settings/StoredSettings.h"

#include <QApplication>
#include <QLayout>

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
    controller.participants().stopSound = [] { TheSound().StopWave(); };
    controller.newDocument();
    TGraphAreaForm graphArea(controller);
    ProgramEditors editors(controller);
    graphArea.setNoteOpener([&editors] { editors.openNote(); });
    FileChooser fileChooser;
    DataPanel panel(controller, editors);
    MainMenu menu(panel, fileChooser);
    menu.guardClose(graphArea);
    QObject::connect(&menu.files(), &FileCommands::projectOpened, &graphArea,
                     &TGraphAreaForm::ShowOpenedProject);
    KeepWindowCaption(graphArea, controller);
    WindowPairer pair(graphArea, panel, panel.width());
    WindowScriptHost scriptHost(controller, &graphArea);
    scriptHost.paintNow = [&graphArea] { graphArea.paintBox()->repaint(); };
    ScriptSession scripts(controller, scriptHost);
    scriptHost.setRuntime(&scripts.runtime());
    panel.scriptArea()->layout()->addWidget(new ScriptButtons(scripts, panel.scriptArea()));
    panel.scriptArea()->show();
    graphArea.show();
    // Qt has taken its own options out of the arguments; the rest name the project.
    DrawInitialFile(graphArea, QApplication::arguments().mid(1));
    panel.show();
    pair.placeInitially();
    QObject::connect(&menu.files(), &FileCommands::projectOpened, &pair, &WindowPairer::placeInitially);
    return QApplication::exec();
}

} // namespace veltar
