#include "app/WindowStart.h"

#include "ui/FontSubstitutes.h"
#include "ui/GraphAreaForm.h"

#include <QApplication>

#include <iostream>

namespace veltar {

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

namespace {

// Qt would abort with a message about platform plugins; say what is missing
// and point to the mode that needs no display.
void ExplainMissingDisplay(const char* program) {
    std::cerr
        << "veltar: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set).\n"
        << "Expressions can be evaluated without a display, for example:\n"
        << "  " << program << " --eval \"sin(Pi/6)\"\n"
        << "See " << program << " --help for the evaluation mode.\n";
}

} // namespace

int RunGraphWindow(int argc, char** argv) {
    if (!DisplayAvailable()) {
        ExplainMissingDisplay(argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    TGraphAreaForm graphArea;
    graphArea.show();
    return QApplication::exec();
}

} // namespace veltar
