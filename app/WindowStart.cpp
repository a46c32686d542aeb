/*
 * Starts the interactive program. It checks for a display, then builds the graph window, the data
 * panel, the menu and the script and sound hosts around one DocumentController, and connects them.
 * It opens the project named on the command line and runs Qt's event loop. Every object lives on
 * RunGraphWindow's stack and is destroyed in reverse order when the loop ends, after the shared
 * sound output has been cleared.
 */
#include "app/WindowStart.h"

#include "document/Document.h"
#include "plot/formula/FormulaLabelHook.h"
#include "script/sound/SoundCommands.h"
#include "script/sound/TSound.h"
#include "ui/FontSubstitutes.h"
#include "ui/InitialFile.h"
#include "ui/controller/DocumentController.h"
#include "ui/editors/ProgramEditors.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/mainmenu/FileCommands.h"
#include "ui/mainmenu/MainMenu.h"
#include "ui/output/OutputCommands.h"
#include "ui/output/PictureSeries.h"
#include "ui/output/SoundPlayer.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/WindowCaption.h"
#include "ui/panel/WindowPairer.h"
#include "ui/script/ScriptButtons.h"
#include "ui/script/ScriptSession.h"
#include "ui/script/WindowScriptHost.h"
#include "ui/settings/StoredSettings.h"

#include <QApplication>
#include <QLayout>
#include <QStatusBar>

#include <iostream>

namespace veltar {

bool DisplayAvailable() {
    // A variable that is set but empty counts as unset.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

namespace {

// How long a sound message stays in the graph window's status bar.
constexpr int kSoundStatusMs = 5000;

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
    // Checked before any QApplication exists; the program returns 1 without starting Qt.
    if (!DisplayAvailable()) {
        ExplainMissingDisplay(argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    InstallFormulaDisplay();
    // The stored window state is loaded before any window is built and saved again when the
    // application is about to quit.
    LoadStoredWindowState();
    QObject::connect(&application, &QApplication::aboutToQuit, &SaveStoredWindowState);
    DocumentController controller;
    // The controller's hooks are filled in before newDocument resets the document.
    controller.participants().applyStoredOptions = ApplyStoredOptions;
    controller.participants().stopSound = [] { TheSound().StopWave(); };
    controller.newDocument();
    TGraphAreaForm graphArea(controller);
    ProgramEditors editors(controller);
    graphArea.setNoteOpener([&editors] { editors.openNote(); });
    FileChooser fileChooser;
    DataPanel panel(controller, editors);
    // The graph area keeps room beside it for the panel's frame width.
    graphArea.reserveWidthBeside(panel.frameGeometry().width());
    MainMenu menu(panel, fileChooser);
    menu.guardClose(graphArea);
    QObject::connect(&menu.files(), &FileCommands::projectOpened, &graphArea,
                     &TGraphAreaForm::ShowOpenedProject);
    KeepWindowCaption(graphArea, controller);
    WindowPairer pair(graphArea, panel, panel.width());
    WindowScriptHost scriptHost(controller, &graphArea);
    // Lets a script force an immediate repaint of the paint box instead of waiting for the event
    // loop.
    scriptHost.paintNow = [&graphArea] { graphArea.paintBox()->repaint(); };
    // The sound player's messages and the sound warnings both go to the graph window's status bar
    // for kSoundStatusMs, 5 s.
    const auto statusText = [&graphArea](const QString& text) {
        graphArea.statusBar()->showMessage(text, kSoundStatusMs);
    };
    SoundPlayer soundPlayer(statusText);
    TheSound().setOutput(&soundPlayer);
    WindowSoundWarning soundWarning(statusText);
    SoundCommands soundCommands(&soundWarning);
    scriptHost.soundOutput = &soundCommands;
    OutputCommands& outputs = menu.outputs();
    outputs.setWindows(&graphArea, &panel);
    QObject::connect(&graphArea, &TGraphAreaForm::copyRequested, &outputs, &OutputCommands::copyInStoredMode);
    QObject::connect(&graphArea, &TGraphAreaForm::printRequested, &outputs, &OutputCommands::print);
    ScriptSession scripts(controller, scriptHost);
    scriptHost.setRuntime(&scripts.runtime());
    // The buttons get scriptArea as their Qt parent, which owns and deletes them.
    panel.scriptArea()->layout()->addWidget(new ScriptButtons(scripts, panel.scriptArea()));
    panel.scriptArea()->show();
    graphArea.show();
    // Qt has taken its own options out of the arguments; the rest name the project.
    DrawInitialFile(graphArea, QApplication::arguments().mid(1));
    panel.show();
    pair.placeInitially();
    // Connected only after the first placement, so each project opened later places the pair
    // again.
    QObject::connect(&menu.files(), &FileCommands::projectOpened, &pair, &WindowPairer::placeInitially);
    const int status = QApplication::exec();
    // After the loop the picture series is stopped, and the sound loses its output before
    // soundPlayer is destroyed with this frame.
    ThePictureSeries().Stop();
    TheSound().setOutput(nullptr);
    return status;
}

} // namespace veltar
