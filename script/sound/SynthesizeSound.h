#pragma once
// The sound commands of the script language: Play(V, s, e, f), PlaySync,
// PlayAfter, the bare Play, PlayRepeat, StopWave and SetSampleRate, on the
// sound buffer TheSound().

#include "engine/compiler/Expression.h"
#include "engine/values/Value.h"

#include <string>

namespace veltar {

// The time variable V that is the block's local x rather than a parameter.
inline constexpr int kSoundTimeIsX = 15;

// The four local values of the running block, the inputs of every evaluation.
struct SoundLocals {
    Tvalue x = MakeReal(0), y = MakeReal(0), z = MakeReal(0), w = MakeReal(0);
};

// Asked when the loudest sample exceeds 10 units: shows the warning (OK and
// Cancel) and answers true for OK.
class SoundWarning {
public:
    virtual ~SoundWarning() = default;
    virtual bool confirmLoudSound(const std::u16string& text) = 0;
};

// The warning's text for the largest scaled sample `maxLevel`:
// "振幅が10を超えると音が歪みます。今の最大値：" + maxLevel / 3272 in four digits.
std::u16string LoudSoundText(double maxLevel);

// Samples f at V = s, s + 1/SampleRate, ... while V < e into the buffer (a new
// sound, or appended after a PlayAfter), each value scaled by 3272: a number
// on both channels, a pair's x (real part) left and y (imaginary part) right,
// undefined as silence.  Nothing happens unless s and e are defined and
// e >= s.  A sound longer than the buffer stops there silently.  V is the
// block's local x (timeSlot kSoundTimeIsX), which holds the last sample time
// afterwards, or a parameter slot 1..14, whose record is restored.  When the
// loudest sample exceeds 32726, `warning` is asked (null: no question) and
// Cancel stops the sound.  PlayNow plays it (Sync blocks for its duration);
// otherwise the samples stay for the next synthesis to append to.  True when
// a sound was sampled (s and e allowed it).
bool SynthesizeSound(int timeSlot, const TVeltarfunction& s, const TVeltarfunction& e,
                     const TVeltarfunction& f, SoundLocals& locals, bool Sync, bool PlayNow,
                     SoundWarning* warning);

// The bare "Play": plays what the buffer holds and ends appending.
void PlayBufferedSound();

// "SetSampleRate(": with no argument 22050; otherwise the value of r, taken
// only when defined and in 200..200000.
void SetSampleRate(const TVeltarfunction* r, const SoundLocals& locals);

} // namespace veltar
