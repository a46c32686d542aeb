#pragma once
// The script runtime's sound commands carried out on the program's sound
// buffer TheSound(): synthesis, the bare Play, PlayRepeat, StopWave,
// SetSampleRate and the PlayAfter flag.  Where the buffer's plays go is the
// buffer's output (TSound::setOutput); the amplitude warning goes to
// `warning` (not owned; null asks nothing).

#include "script/runtime/ScriptHost.h"
#include "script/sound/SynthesizeSound.h"

namespace veltar {

class SoundCommands : public ScriptSound {
public:
    explicit SoundCommands(SoundWarning* warning = nullptr) : warning_(warning) {}

    // A PlaySync does not block here: it answers the sound's length in
    // milliseconds, which the run waits on its own clock.
    int synthesize(int variable, const TVeltarfunction& s, const TVeltarfunction& e, const TVeltarfunction& f,
                   ScriptLocals& locals, bool sync, bool playNow) override;
    void playRepeat() override;
    void playBuffer() override;
    void stop() override;
    void setSampleRate(std::optional<Tvalue> rate) override;
    void setAppend(bool append) override;

private:
    SoundWarning* warning_;
};

// The amplitude warning as a script message of `host` (a warning with OK and
// Cancel), for runs without a window.
class ScriptMessageSoundWarning : public SoundWarning {
public:
    explicit ScriptMessageSoundWarning(ScriptHost& host) : host_(host) {}
    bool confirmLoudSound(const std::u16string& text) override {
        return host_.showMessage(QString::fromStdU16String(text), ScriptMessageKind::Warning, true);
    }

private:
    ScriptHost& host_;
};

} // namespace veltar
