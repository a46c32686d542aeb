/*
 * Adapts the runtime's ScriptSound calls to the sound buffer TheSound() and to SynthesizeSound and
 * PlayBufferedSound, holding the optional warning used for loud sounds.
 */
#include "script/sound/SoundCommands.h"

#include "script/sound/TSound.h"
#include "script/sound/WaveHeader.h"

namespace veltar {

int SoundCommands::synthesize(int variable, const TVeltarfunction& s, const TVeltarfunction& e,
                              const TVeltarfunction& f, ScriptLocals& locals, bool sync, bool playNow) {
    // The block's locals are copied in and written back, so a sound whose time variable is the
    // local x leaves the last sample time in locals[0].
    SoundLocals sampled{locals[0], locals[1], locals[2], locals[3]};
    // Sync is passed as false so the buffer never blocks; for a PlaySync the return value below
    // gives the length the run waits on instead.
    const bool made = SynthesizeSound(variable, s, e, f, sampled, false, playNow, warning_);
    locals = {sampled.x, sampled.y, sampled.z, sampled.w};
    return made && sync && playNow ? TheSound().DurationMs() : 0;
}

void SoundCommands::playRepeat() {
    TheSound().PlayRepeat();
}

void SoundCommands::playBuffer() {
    PlayBufferedSound();
}

void SoundCommands::stop() {
    TheSound().StopWave();
}

void SoundCommands::setSampleRate(std::optional<Tvalue> rate) {
    // No argument restores the default rate; a defined single number is handed to the buffer,
    // which itself ignores rates outside its range.
    if (!rate)
        TheSound().SetSampleRate(kDefaultSampleRate);
    else if (rate->effective && rate->dimension == 1)
        TheSound().SetSampleRate(rate->Value);
}

void SoundCommands::setAppend(bool append) {
    TheSound().SoundAppend = append;
}

} // namespace veltar
