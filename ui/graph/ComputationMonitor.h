#pragma once
// The computation monitor of the graph window.  Long computations (the
// replay of afterimages, the scans of implicit functions, long sums and
// integrals) ask the keyboard through the document controller's keyPressed
// participant while the event loop does not run; this monitor answers them
// and notices a computation that lasts: once the polls of one computation
// span kMonitorDelayMs, the window caption gets " : ESCキーで中断" and the
// status bar "計算中" with the seconds so far, painted at once, until the
// drawing is finished.  Esc then ends the computation (EscapeCheck.h).  A
// replay of the stored afterimages shows its progress in the caption at once:
// the caption before it, "  ", the percentage of frames drawn and "%", then
// the Esc hint.

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace veltar {

class DocumentController;

inline constexpr int kMonitorDelayMs = 500;
// Polls further apart than this belong to different computations.
inline constexpr int kPollGapMs = 250;
inline const QString kEscapeCaption = QStringLiteral(" : ESCキーで中断");

class ComputationMonitor : public QObject {
    Q_OBJECT

public:
    // `window` gets the caption, `status` the seconds (both outlive the monitor).
    ComputationMonitor(DocumentController& controller, QWidget& window, QLabel& status);
    ~ComputationMonitor() override;

    // Tests replace the keyboard and the clock (milliseconds).
    void setKeyboard(std::function<bool(int keyCode)> held) { held_ = std::move(held); }
    void setClock(std::function<qint64()> now) { now_ = std::move(now); }

    // One poll of a computation for `keyCode` (the participant).
    bool poll(int keyCode);
    bool showing() const { return showing_; }

private:
    void finished();
    void replayProgress(int percent);
    void replayEnded();

    DocumentController& controller_;
    QWidget& window_;
    QLabel& status_;
    std::function<bool(int)> held_;
    std::function<qint64()> now_;
    qint64 started_ = -1, lastPoll_ = -1;
    bool showing_ = false;
    QString hint_;
    QString captionBeforeReplay_; // null while no replay runs
};

} // namespace veltar
