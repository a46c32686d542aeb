#pragma once
// The scripts of the open drawing: the runtime over a host, joined to the
// document controller.  It compiles the note's scripts when the controller
// asks (a project read, the note window's OK), runs the blocks that the
// drawing's changes and the graph window's mouse-up trigger, and tells the
// script buttons what to show.

#include "script/runtime/ScriptRuntime.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

class DocumentController;

// One script button: its block, caption and visibility.
struct ScriptButtonState {
    int block = 0;
    QString caption;
    bool visible = true;
};

class ScriptSession : public QObject {
    Q_OBJECT

public:
    // Registers itself as the controller's script participant; the host must
    // outlive the session.
    ScriptSession(DocumentController& controller, ScriptHost& host, QObject* parent = nullptr);
    ~ScriptSession() override;

    ScriptRuntime& runtime() { return runtime_; }
    // Starts the block (a script button's click); ignored while a run is in progress.
    void run(int block);
    // Rebuilds the script set from the note text and shows each block's
    // errors as a warning; false when any block failed (then every button is hidden).
    bool compile(const std::vector<std::u16string>& noteText);
    // The buttons to show: one per block, none when any block failed.
    std::vector<ScriptButtonState> buttons() const;

signals:
    // The script set was compiled anew: the buttons change.
    void scriptsChanged();
    void runningChanged(bool running);

private:
    DocumentController& controller_;
    ScriptHost& host_;
    ScriptRuntime runtime_;
    bool applyingDocument_ = false;
};

} // namespace veltar
