/*
 * Joins the script runtime to the document controller by filling the controller's participant
 * callbacks at construction and clearing them on destruction, so the controller reaches the
 * session only while it exists. Change-triggered scripts are held off from a document replacement
 * until the next picture is ready. Compiling shows every block failure as a warning and always
 * signals scriptsChanged, and buttons lists the compiled blocks.
 */
#include "ui/script/ScriptSession.h"

#include "plot/pipeline/ChangeTracking.h"
#include "script/CompileScripts.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

ScriptSession::ScriptSession(DocumentController& controller, ScriptHost& host, QObject* parent)
    : QObject(parent), controller_(controller), host_(host), runtime_(host) {
    auto& p = controller_.participants();
    // A document read or restored marks everything changed: its first
    // drawing applies it and triggers nothing.
    connect(&controller_, &DocumentController::documentReplaced, this, [this] { applyingDocument_ = true; });
    connect(&controller_, &DocumentController::pictureReady, this, [this] { applyingDocument_ = false; });
    p.runTriggeredScripts = [this](ChangeTracking& marks) {
        // While a read or restored document is being applied, its changes trigger no scripts.
        if (applyingDocument_) return;
        runtime_.RunChangeScripts([&marks](int code) { return marks.Changed(code); });
    };
    p.runMouseUpScripts = [this] { runtime_.RunMouseUpScripts(); };
    p.scriptRunning = [this] { return runtime_.ScriptRunning(); };
    p.compileScripts = [this](const TextLines& noteText) { return compile(noteText); };
}

ScriptSession::~ScriptSession() {
    auto& p = controller_.participants();
    p.runTriggeredScripts = nullptr;
    p.runMouseUpScripts = nullptr;
    p.scriptRunning = nullptr;
    p.compileScripts = nullptr;
}

void ScriptSession::run(int block) {
    if (runtime_.ScriptRunning()) return;
    emit runningChanged(true);
    runtime_.RunScript(block);
    // runningChanged(false) follows at once only when the run has ended within RunScript; a run
    // still in progress has not signalled its end here.
    if (!runtime_.ScriptRunning()) emit runningChanged(false);
}

bool ScriptSession::compile(const std::vector<std::u16string>& noteText) {
    const ScriptsCompileResult result = CompileScripts(noteText);
    for (const BlockFailure& failure : result.failures)
        host_.showMessage(failure.text(), ScriptMessageKind::Warning, false);
    emit scriptsChanged();
    return result.ok;
}

std::vector<ScriptButtonState> ScriptSession::buttons() const {
    const Tmacrocommand& macro = Macro();
    std::vector<ScriptButtonState> out;
    // Any failed block leaves the list empty, so no buttons are shown at all; otherwise block b
    // gets index b.
    if (!macro.allCompiled()) return out;
    for (int b = 0; b < macro.count(); ++b) {
        const TMacroCommandsub& block = macro.block[std::size_t(b)];
        out.push_back({b, block.name, block.visible});
    }
    return out;
}

} // namespace veltar
// The meta-object code is compiled here rather than with the windows' classes,
// so that the headless export library can take the session without them.
#include "moc_ScriptSession.cpp"
