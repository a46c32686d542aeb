/*
 * Samples a script function into the sound buffer and plays it, with helpers for the bare Play and
 * the sample-rate command. SynthesizeSound evaluates the start and end times first. Sample then
 * sets the time variable, evaluates the function and writes one frame per step, until it reaches
 * the end or the buffer is full. A guard holds the time parameter's record for the whole call, so
 * the document's parameter is put back even on the early return.
 */
#include "script/sound/SynthesizeSound.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "script/sound/TSound.h"

#include <cstdio>
#include <optional>

namespace veltar {

namespace {

// The MaxLevel above which the caller is asked to confirm the sound.
inline constexpr double kLoudLevel = 32726;

Tvalue EvalAt(const TVeltarfunction& f, const SoundLocals& l) {
    Tvalue result;
    // The locals go to EvalFunction with w passed before z, in that order of arguments.
    EvalFunction(f, l.x, l.y, result, 0, l.w, l.z);
    return result;
}

// Keeps a parameter's whole record and puts it back however the synthesis ends.
class ParameterGuard {
public:
    explicit ParameterGuard(int slot) : slot_(slot) {
        // When the time variable is the local x no parameter is saved, and the destructor restores
        // nothing.
        if (slot_ != kSoundTimeIsX) saved_ = Doc().Prm(slot_);
    }
    ~ParameterGuard() {
        if (saved_) Doc().Prm(slot_) = *saved_;
    }
    ParameterGuard(const ParameterGuard&) = delete;
    ParameterGuard& operator=(const ParameterGuard&) = delete;

private:
    int slot_;
    std::optional<Tparam> saved_;
};

void SetTime(int timeSlot, SoundLocals& locals, Extended t) {
    if (timeSlot == kSoundTimeIsX)
        locals.x = MakeReal(t);
    else
        Doc().Prm(timeSlot).Value = t;
}

bool WriteSample(TSound& sound, const Tvalue& v) {
    if (!v.effective) return sound.WriteAData(0, 0);
    // A single number plays on both channels; a pair puts its second component on the right
    // channel.
    const Extended right = v.dimension == 1 ? v.Value : v.Ivalue;
    return sound.WriteAData(double(v.Value * kSoundScale), double(right * kSoundScale));
}

void Sample(TSound& sound, int timeSlot, Extended start, Extended end, const TVeltarfunction& f,
            SoundLocals& locals) {
    const Extended step = 1.0L / sound.RIFFData.SampleRate;
    // The end time itself is never sampled, and equal start and end give no frames yet still count
    // as a made sound. Example: at 22050 Hz the step is about 45 microseconds.
    for (Extended t = start; t < end; t += step) {
        SetTime(timeSlot, locals, t);
        // False means the buffer is full, so the rest of the range is dropped without notice.
        if (!WriteSample(sound, EvalAt(f, locals))) break;
    }
}

} // namespace

std::u16string LoudSoundText(double maxLevel) {
    char digits[32];
    // Example: a MaxLevel of 39264 gives 12, the loudest sample in expression units.
    std::snprintf(digits, sizeof digits, "%.4G", maxLevel / kSoundScale);
    std::u16string text = u"振幅が10を超えると音が歪みます。今の最大値：";
    // The digits are ASCII, so each char widens to one UTF-16 unit.
    for (const char* c = digits; *c; ++c) text += char16_t(*c);
    return text;
}

bool SynthesizeSound(int timeSlot, const TVeltarfunction& s, const TVeltarfunction& e,
                     const TVeltarfunction& f, SoundLocals& locals, bool Sync, bool PlayNow,
                     SoundWarning* warning) {
    ParameterGuard guard(timeSlot);
    const Tvalue start = EvalAt(s, locals);
    const Tvalue end = EvalAt(e, locals);
    if (!start.effective || !end.effective || end.Value < start.Value) return false;
    TSound& sound = TheSound();
    // Without a pending PlayAfter the buffer starts over, clearing the frames and MaxLevel.
    if (!sound.SoundAppend) sound.OpenData();
    Sample(sound, timeSlot, start.Value, end.Value, f, locals);
    // A Cancel answer stops the output and drops the frames.
    if (sound.MaxLevel > kLoudLevel && warning && !warning->confirmLoudSound(LoudSoundText(sound.MaxLevel)))
        sound.StopWave();
    if (PlayNow) sound.PlayWave(Sync);
    // A sound not played now leaves appending on, so the next synthesis continues this buffer.
    sound.SoundAppend = !PlayNow;
    return true;
}

void PlayBufferedSound() {
    TSound& sound = TheSound();
    sound.PlayWave(false);
    sound.SoundAppend = false;
}

void SetSampleRate(const TVeltarfunction* r, const SoundLocals& locals) {
    if (!r) {
        TheSound().SetSampleRate(kDefaultSampleRate);
        return;
    }
    const Tvalue rate = EvalAt(*r, locals);
    // A pair or an undefined rate is ignored; the range check is left to TSound::SetSampleRate.
    if (rate.effective && rate.dimension == 1) TheSound().SetSampleRate(rate.Value);
}

} // namespace veltar
