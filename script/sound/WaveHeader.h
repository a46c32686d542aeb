#pragma once
// The 44-byte header of a PCM WAVE image (RIFF, little-endian), as the sound
// buffer keeps it at the start of its stream.

#include <array>
#include <cstdint>

namespace veltar {

inline constexpr std::size_t kWaveHeaderSize = 44;
inline constexpr std::uint32_t kDefaultSampleRate = 22050;

struct TRIFF_WAVE {
    std::uint32_t FileSize = 36; // data_size + 36
    std::uint16_t fmt_ID = 1;    // PCM
    std::uint16_t Channel = 2;
    std::uint32_t SampleRate = kDefaultSampleRate;
    std::uint32_t ThroughPut = kDefaultSampleRate * 4; // bytes per second
    std::uint16_t BlockSize = 4;                       // bytes per frame
    std::uint16_t Bits = 16;
    std::uint32_t data_size = 0; // bytes of sample frames
};

// The header's 44 bytes: "RIFF", FileSize, "WAVE", "fmt ", 16, the format
// fields, "data", data_size.
std::array<std::uint8_t, kWaveHeaderSize> WaveHeaderBytes(const TRIFF_WAVE& header);

} // namespace veltar
