/*
 * Runs scripts without a window: messages go line by line to the error stream and are always
 * answered OK, and finish drives a waiting run to its end on a virtual clock.
 */
#include "ui/script/HeadlessScriptHost.h"

#include "script/runtime/ScriptRuntime.h"

#include <QStringList>

#include <ostream>

namespace veltar {

HeadlessScriptHost::HeadlessScriptHost(DocumentController& controller, std::ostream& err)
    : ControllerScriptHost(controller), err_(err) {}

bool HeadlessScriptHost::showMessage(const QString& text, ScriptMessageKind, bool) {
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty()) err_ << "veltar: " << line.trimmed().toStdString() << '\n';
    return true;
}

void HeadlessScriptHost::finish(ScriptRuntime& runtime) {
    while (runtime.waiting()) {
        // Each pass adds the last wait given to resumeAfter, and no real time passes.
        clock_ += pending_;
        runtime.resume();
    }
}

} // namespace veltar
