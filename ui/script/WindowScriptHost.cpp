/*
 * Gives scripts their window services: a single-shot timer wakes the runtime after a wait,
 * messages go to ShowMsg, the caption is the window's title, and an application-wide event filter
 * tracks whether Esc or F1 is held. The filter sets stopKeyHeld_ on a press and clears it on a
 * release, and showMessage also clears it. setRuntime must be called before a wait ends, or the
 * timeout wakes nothing.
 */
#include "ui/script/WindowScriptHost.h"

#include "script/runtime/ScriptRuntime.h"
#include "ui/ShowMsg.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace veltar {

namespace {

// Only called for KeyPress or KeyRelease events, so the cast to QKeyEvent holds.
bool IsStopKey(const QEvent* event) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_F1;
}

} // namespace

WindowScriptHost::WindowScriptHost(DocumentController& controller, QWidget* window)
    : ControllerScriptHost(controller), window_(window) {
    clock_.start();
    resumeTimer_.setSingleShot(true);
    connect(&resumeTimer_, &QTimer::timeout, this, [this] {
        // With no runtime set, the timeout is dropped and nothing resumes.
        if (runtime_) runtime_->resume();
    });
    // Installed on the application, so the key events of every widget pass the filter, not only
    // those of the window.
    QCoreApplication::instance()->installEventFilter(this);
}

WindowScriptHost::~WindowScriptHost() {
    // The instance check keeps a host destroyed after the application object from calling through
    // a null pointer.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowScriptHost::showMessage(const QString& text, ScriptMessageKind kind, bool withCancel) {
    // The answer ends what the keys started: the next poll must not ask again.
    stopKeyHeld_ = false;
    return ShowMsg(text, MsgKind(int(kind)), withCancel ? MsgButtons::OkCancel : MsgButtons::Ok);
}

QString WindowScriptHost::caption() const {
    return window_ ? window_->windowTitle() : QString();
}

void WindowScriptHost::setCaption(const QString& caption) {
    if (window_) window_->setWindowTitle(caption);
}

void WindowScriptHost::resumeAfter(int ms) {
    resumeTimer_.start(ms);
}

bool WindowScriptHost::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && IsStopKey(event) &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        stopKeyHeld_ = type == QEvent::KeyPress;
    // The event is never consumed: the base filter returns false and the event goes on to its
    // target.
    return QObject::eventFilter(watched, event);
}

} // namespace veltar
