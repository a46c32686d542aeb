#pragma once
// The script host of the windows: waits are single-shot timers on the
// interface thread (the event loop goes on: the window repaints and answers,
// a second start is ignored), messages are the program's message box, the
// caption is the graph window's title, and Esc or F1 are read from the key
// events the application receives.

#include "ui/script/ControllerScriptHost.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace veltar {

class ScriptRuntime;

class WindowScriptHost final : public QObject, public ControllerScriptHost {
    Q_OBJECT

public:
    // `window` is the graph window whose caption a run changes.
    WindowScriptHost(DocumentController& controller, QWidget* window);
    ~WindowScriptHost() override;
    // The runtime that resumeAfter wakes.
    void setRuntime(ScriptRuntime* runtime) { runtime_ = runtime; }

    bool showMessage(const QString& text, ScriptMessageKind kind, bool withCancel) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;
    bool stopKeyHeld() const override { return stopKeyHeld_; }
    std::int64_t now() const override { return clock_.elapsed(); }
    void resumeAfter(int ms) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    ScriptRuntime* runtime_ = nullptr;
    QElapsedTimer clock_;
    QTimer resumeTimer_;
    bool stopKeyHeld_ = false;
};

} // namespace veltar
