/*
 * Keeps the program's sound as one byte stream: a header area of kWaveHeaderSize bytes followed by
 * frames, whose byte count is RIFFData.data_size. OpenData and WriteAData fill the stream, while
 * Reset and writeHeader keep the format fields and header bytes in step. PlayWave, PlayRepeat and
 * SaveWave hand copies of it to the output or to a file. ToneRunning counts the plays started
 * through startPlay and falls again as each play's completion callback runs ThreadDone.
 */
#include "script/sound/TSound.h"

#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace veltar {

namespace {

std::int16_t ClippedSample(double value) {
    // Clamps before rounding, so 40000 becomes 32767; nearbyint follows the current rounding mode,
    // by default ties to even, so -2.5 becomes -2.
    return std::int16_t(std::nearbyint(std::clamp(value, -kMaxSample, kMaxSample)));
}

} // namespace

void TSound::writeHeader() {
    const auto header = WaveHeaderBytes(RIFFData);
    // The stream grows only when it is shorter than the header, so frames already after it survive
    // a rewrite.
    if (MSW.size() < kWaveHeaderSize) MSW.resize(kWaveHeaderSize);
    std::memcpy(MSW.data(), header.data(), kWaveHeaderSize);
}

void TSound::OpenData() {
    MSW.clear();
    RIFFData.data_size = 0;
    MaxLevel = 0;
    writeHeader();
}

bool TSound::WriteAData(double LeftV, double RightV) {
    // With the default 4-byte frames the limit is 1,920,000 data bytes.
    if (RIFFData.data_size >= std::uint32_t(RIFFData.BlockSize) * kMaxSoundFrames) return false;
    if (MSW.size() < kWaveHeaderSize) writeHeader();
    const std::size_t at = kWaveHeaderSize + RIFFData.data_size;
    // max keeps a stream that is already longer, as after StopWave zeroes data_size, and the new
    // frame then overwrites those bytes in place.
    MSW.resize(std::max(MSW.size(), at + 4));
    std::size_t offset = at;
    for (double value : {LeftV, RightV}) {
        // Infinite values are left out of MaxLevel but clip to the extremes below; NaN is written
        // as 0.
        if (std::isfinite(value)) MaxLevel = std::max(MaxLevel, std::fabs(value));
        // The int16 to uint16 cast keeps the two's complement bits, so -1 is written as the bytes
        // FF FF, low byte first.
        const auto sample = std::uint16_t(ClippedSample(std::isnan(value) ? 0 : value));
        MSW[offset++] = std::uint8_t(sample & 0xFF);
        MSW[offset++] = std::uint8_t(sample >> 8);
    }
    RIFFData.data_size += RIFFData.BlockSize;
    return true;
}

void TSound::Reset() {
    // Example with the defaults: 2 channels × 16 bits / 8 gives 4 bytes per frame, and 22050 × 4
    // gives 88200 bytes per second.
    RIFFData.BlockSize = std::uint16_t(RIFFData.Channel * RIFFData.Bits / 8);
    RIFFData.ThroughPut = RIFFData.SampleRate * RIFFData.BlockSize;
}

int TSound::DurationMs() const {
    // Example: 88200 data bytes at 88200 bytes per second give 1000 ms.
    return int(std::lround(double(RIFFData.data_size) / RIFFData.ThroughPut * 1000));
}

void TSound::startPlay(std::vector<std::uint8_t> wave) {
    // The play is counted before the output is checked, so without an output the immediate
    // ThreadDone brings the count back down.
    ++ToneRunning;
    if (!output_) {
        ThreadDone();
        return;
    }
    output_->play(std::move(wave), DurationMs(), [this] { ThreadDone(); });
}

void TSound::PlayWave(bool Sync) {
    Reset();
    // The header fields are refreshed before the image is taken, so the copy describes the current
    // frames.
    RIFFData.FileSize = RIFFData.data_size + 36;
    writeHeader();
    const int duration = DurationMs();
    startPlay(WaveImage());
    // Only a synchronous play with an output blocks, for the duration computed before the image
    // was handed over.
    if (Sync && output_) output_->waitFor(duration);
}

void TSound::PlayRepeat() {
    if (MSW.empty()) return;
    // Plays the whole stream with the header as last written, without refreshing its fields.
    startPlay(MSW);
}

void TSound::StopWave() {
    if (output_) output_->stopAll();
    // The stream's bytes remain and only the count is cleared, so WaveImage and DurationMs see no
    // frames.
    RIFFData.data_size = 0;
}

bool TSound::SetSampleRate(long double r) {
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(r >= kMinSampleRate && r <= kMaxSampleRate)) return false;
    RIFFData.SampleRate = std::uint32_t(RoundHalfUp(r));
    Reset();
    return true;
}

std::vector<std::uint8_t> TSound::WaveImage() const {
    TRIFF_WAVE header = RIFFData;
    const std::size_t frames =
        std::min<std::size_t>(header.data_size, MSW.size() - std::min(MSW.size(), kWaveHeaderSize));
    header.data_size = std::uint32_t(frames);
    header.FileSize = header.data_size + 36;
    std::vector<std::uint8_t> image(kWaveHeaderSize + frames);
    const auto bytes = WaveHeaderBytes(header);
    std::copy(bytes.begin(), bytes.end(), image.begin());
    std::copy_n(MSW.begin() + std::ptrdiff_t(kWaveHeaderSize), frames,
                image.begin() + std::ptrdiff_t(kWaveHeaderSize));
    return image;
}

bool TSound::SaveWave(const std::string& filename) const {
    const std::vector<std::uint8_t> image = WaveImage();
    std::ofstream file(filename, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    file.close();
    // The stream state after close reflects both the open and the write.
    return bool(file);
}

TSound& TheSound() {
    static TSound sound;
    return sound;
}

void ResetSound() {
    // Assigning a default buffer also clears the output pointer.
    TheSound() = TSound();
}

} // namespace veltar
