/*
 * Serialises a TRIFF_WAVE into the fixed header bytes. A small writer appends four-character tags
 * and little-endian integers in order at a running offset, and WaveHeaderBytes emits the fields in
 * the file's order, which fills exactly kWaveHeaderSize bytes.
 */
#include "script/sound/WaveHeader.h"

#include <cstring>

namespace veltar {

namespace {

class HeaderWriter {
public:
    explicit HeaderWriter(std::array<std::uint8_t, kWaveHeaderSize>& bytes) : bytes_(bytes) {}
    void tag(const char (&text)[5]) {
        // Copies only the four letters, not the terminating zero.
        std::memcpy(bytes_.data() + at_, text, 4);
        at_ += 4;
    }
    void word(std::uint16_t value) { little(value, 2); }
    void cardinal(std::uint32_t value) { little(value, 4); }

private:
    void little(std::uint32_t value, int count) {
        // Writes the least significant byte first: a word of 0x0102 becomes 02 01.
        for (int i = 0; i < count; ++i) bytes_[at_++] = std::uint8_t(value >> (8 * i));
    }
    std::array<std::uint8_t, kWaveHeaderSize>& bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::array<std::uint8_t, kWaveHeaderSize> WaveHeaderBytes(const TRIFF_WAVE& header) {
    std::array<std::uint8_t, kWaveHeaderSize> bytes{};
    HeaderWriter out(bytes);
    out.tag("RIFF");
    out.cardinal(header.FileSize);
    out.tag("WAVE");
    out.tag("fmt ");
    // The length of the format chunk that follows, which is the 16 bytes from fmt_ID to Bits.
    out.cardinal(16);
    out.word(header.fmt_ID);
    out.word(header.Channel);
    out.cardinal(header.SampleRate);
    out.cardinal(header.ThroughPut);
    out.word(header.BlockSize);
    out.word(header.Bits);
    out.tag("data");
    out.cardinal(header.data_size);
    return bytes;
}

} // namespace veltar
