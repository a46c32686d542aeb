#pragma once
// The program's one sound buffer: a stereo 16-bit PCM WAVE image in memory
// (the 44-byte header, then interleaved frames, left channel first) that the
// sound commands fill, play, replay and save.  Reached through TheSound();
// ResetSound() empties it and forgets the output (tests call it between cases).

#include "script/sound/SoundOutput.h"
#include "script/sound/WaveHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltar {

// At most this many frames (21.77 s at 22050 Hz, 2.4 s at 200000 Hz).
inline constexpr std::uint32_t kMaxSoundFrames = 480000;
// An expression value of 1 becomes this sample value; samples clip at ±32767.
inline constexpr double kSoundScale = 3272;
inline constexpr double kMaxSample = 32767;
inline constexpr std::uint32_t kMinSampleRate = 200;
inline constexpr std::uint32_t kMaxSampleRate = 200000;

class TSound {
public:
    TRIFF_WAVE RIFFData;
    int ToneRunning = 0;      // plays started and not yet finished
    double MaxLevel = 0;      // largest |scaled sample| before clipping since OpenData
    bool SoundAppend = false; // the next synthesis appends instead of starting anew

    // Empties the frames, zeroes data_size and MaxLevel, writes the header.
    void OpenData();
    // Appends one frame of two scaled samples (clipped to ±32767, rounded to
    // the nearest integer, ties to even).  False, writing nothing, when the
    // buffer already holds kMaxSoundFrames frames.
    bool WriteAData(double LeftV, double RightV);
    // Brings the header up to date and plays a copy of the image; a
    // synchronous play blocks until the sound's duration has passed.
    void PlayWave(bool Sync);
    // Plays the image again as it stands, header unchanged.
    void PlayRepeat();
    // Stops every sound and drops the frames (data_size := 0).
    void StopWave();
    // BlockSize and ThroughPut from Channel, Bits and SampleRate.
    void Reset();
    // A sample rate in 200..200000 (rounded half up) takes effect; anything
    // else (also NaN) changes nothing.  True when it took effect.
    bool SetSampleRate(long double r);
    // No sound was ever synthesised (the stream holds no bytes at all).
    bool empty() const { return MSW.empty(); }
    // The whole WAVE image as a file holds it: the header describing exactly
    // the counted frames, then those frames.
    std::vector<std::uint8_t> WaveImage() const;
    // Writes WaveImage() to `filename` (UTF-8 path).  False when it cannot.
    bool SaveWave(const std::string& filename) const;
    // The playing length of the counted frames, rounded to milliseconds.
    int DurationMs() const;
    // The stream as it stands (header as last written, then the frames).
    const std::vector<std::uint8_t>& Stream() const { return MSW; }
    // A play finished.
    void ThreadDone() { --ToneRunning; }

    // The output plays go to; null plays nothing.  Not owned.
    void setOutput(SoundOutput* output) { output_ = output; }
    SoundOutput* output() const { return output_; }

private:
    void writeHeader();
    void startPlay(std::vector<std::uint8_t> wave);

    std::vector<std::uint8_t> MSW;
    SoundOutput* output_ = nullptr;
};

TSound& TheSound();
void ResetSound();

} // namespace veltar
