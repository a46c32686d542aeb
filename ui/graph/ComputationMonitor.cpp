/*
 * Watches long computations through the controller's keyPressed participant, which polls while the
 * event loop is stopped. It times each computation by its polls, writes the elapsed seconds into
 * the status label and the Esc hint into the caption, and puts both back when pictureReady
 * arrives. Replay progress rewrites the caption from the title saved at its first step.
 */
#include "ui/graph/ComputationMonitor.h"

#include "ui/controller/DocumentController.h"
#include "ui/graph/KeyboardState.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace veltar {

ComputationMonitor::ComputationMonitor(DocumentController& controller, QWidget& window, QLabel& status)
    : controller_(controller), window_(window), status_(status), held_(KeyHeldNow) {
    // The shared clock lives as long as the now_ closure does; setClock replaces both.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    now_ = [clock] { return clock->elapsed(); };
    // The participant captures this, which is why the destructor clears it.
    controller_.participants().keyPressed = [this](int keyCode) { return poll(keyCode); };
    connect(&controller_, &DocumentController::pictureReady, this, &ComputationMonitor::finished);
    connect(&controller_, &DocumentController::replayProgress, this, &ComputationMonitor::replayProgress);
    connect(&controller_, &DocumentController::replayEnded, this, &ComputationMonitor::replayEnded);
}

ComputationMonitor::~ComputationMonitor() {
    controller_.participants().keyPressed = nullptr;
}

bool ComputationMonitor::poll(int keyCode) {
    const qint64 now = now_();
    // Example: polls every 100 ms from 0 keep started_ at 0, so the poll at 500 ms shows the
    // monitor; a poll 300 ms after the previous one starts a new computation timed from that poll.
    if (lastPoll_ < 0 || now - lastPoll_ > kPollGapMs) started_ = now;
    lastPoll_ = now;
    const qint64 running = now - started_;
    if (running >= kMonitorDelayMs) {
        if (!showing_) {
            showing_ = true;
            // The status text is saved only when showing begins, so finished restores the text
            // from before the computation.
            hint_ = status_.text();
            // A running script shows the same words already.
            if (!window_.windowTitle().endsWith(kEscapeCaption))
                window_.setWindowTitle(window_.windowTitle() + kEscapeCaption);
        }
        status_.setText(QStringLiteral("計算中 %1 秒").arg(running / 1000.0, 0, 'f', 1) + kEscapeCaption);
        status_.repaint(); // the event loop does not run meanwhile
        QGuiApplication::sync();
    }
    // Without a keyboard function no key counts as held.
    return held_ && held_(keyCode);
}

void ComputationMonitor::replayProgress(int percent) {
    // A null saved caption marks the first progress step of a replay.
    if (captionBeforeReplay_.isNull()) {
        captionBeforeReplay_ = window_.windowTitle();
        if (showing_) captionBeforeReplay_.chop(kEscapeCaption.size()); // the hint follows the percentage
    }
    window_.setWindowTitle(captionBeforeReplay_ + QStringLiteral("  %1%").arg(percent) + kEscapeCaption);
    QGuiApplication::sync();
}

void ComputationMonitor::replayEnded() {
    // An end without any progress step leaves the caption alone.
    if (captionBeforeReplay_.isNull()) return;
    window_.setWindowTitle(captionBeforeReplay_);
    captionBeforeReplay_ = QString();
}

void ComputationMonitor::finished() {
    // Resetting lastPoll_ makes the next poll start a new computation, even when nothing was
    // shown.
    lastPoll_ = -1;
    if (!showing_) return;
    showing_ = false;
    QString caption = window_.windowTitle();
    if (caption.endsWith(kEscapeCaption)) caption.chop(kEscapeCaption.size());
    window_.setWindowTitle(caption);
    status_.setText(hint_);
}

} // namespace veltar
