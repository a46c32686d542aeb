#pragma once
// The script host without a window (the command line, benchmarks): no keys.  Waits advance a
// virtual clock and take no real time; messages go to the error stream, one
// a line after "veltar: ", and are answered OK (a Pause goes on).

#include "ui/script/ControllerScriptHost.h"

#include <QString>

#include <cstdint>
#include <iosfwd>

namespace veltar {

class ScriptRuntime;

class HeadlessScriptHost final : public ControllerScriptHost {
public:
    HeadlessScriptHost(DocumentController& controller, std::ostream& err);

    bool showMessage(const QString& text, ScriptMessageKind kind, bool withCancel) override;
    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override { caption_ = caption; }
    bool stopKeyHeld() const override { return false; }
    std::int64_t now() const override { return clock_; }
    void resumeAfter(int ms) override { pending_ = ms; }

    // Lets the waiting run go on until it has ended.
    void finish(ScriptRuntime& runtime);
    // Milliseconds on the virtual clock since the host was made.
    std::int64_t elapsed() const { return clock_; }

private:
    std::ostream& err_;
    QString caption_;
    std::int64_t clock_ = 0;
    int pending_ = 0;
};

} // namespace veltar
