#include "ui/output/PngWriter.h"

#include <QIODevice>
#include <QImage>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <future>
#include <vector>

namespace veltar {

namespace {

constexpr int kZlibLevel = 2;
// zlib's hash table at memory level 5 (1 << 12 entries instead of 1 << 15):
// zlib shifts the whole table each time its 32 KiB window moves on, which
// at the default size took a quarter of the time on a drawing, and the
// smaller table finds its matches as well (the file is no larger).
constexpr int kZlibMemoryLevel = 5;
// Below this many rows the second thread costs more than it saves.
constexpr int kRowsWorthSplitting = 64;
constexpr std::uint8_t kFilterUp = 2;

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
    const char b[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(b, 4);
}

// A chunk: its length, type and data, and the CRC of type and data.
void AppendChunk(QByteArray& file, const char (&type)[5], const QByteArray& data) {
    AppendBigEndian(file, std::uint32_t(data.size()));
    const qsizetype typeAt = file.size();
    file.append(type, 4);
    file.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(file.constData() + typeAt);
    AppendBigEndian(file,
                    std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), checked, std::size_t(4 + data.size()))));
}

QByteArray Header(const QImage& image) {
    QByteArray data;
    AppendBigEndian(data, std::uint32_t(image.width()));
    AppendBigEndian(data, std::uint32_t(image.height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering, no interlace.
    data.append("\x08\x02\x00\x00\x00", 5);
    return data;
}

// A row of RGB32 pixels (blue, green, red, filler in memory) as PNG stores
// it with the "Up" filter: the filter's byte, then the red, green and blue of
// each pixel minus those of the pixel above.  `out` has room for one byte
// more than the row: each pixel is written as four bytes, the fourth of which
// the next pixel overwrites.
void FilterRow(const std::uint32_t* row, const std::uint32_t* above, int width, std::uint8_t* out) {
    constexpr std::uint32_t kHigh = 0x80808080u;
    *out++ = kFilterUp;
    for (int x = 0; x < width; ++x, out += 3) {
        const std::uint32_t pixel = row[x], up = above[x];
        // The four bytes' differences at once, each modulo 256.
        const std::uint32_t difference = ((pixel | kHigh) - (up & ~kHigh)) ^ ((pixel ^ ~up) & kHigh);
        // 0x..RRGGBB turned round is 0xBBGGRR.., so shifted it lies in
        // memory as red, green, blue.
        const std::uint32_t bytes = __builtin_bswap32(difference) >> 8;
        std::memcpy(out, &bytes, sizeof bytes);
    }
}

// Rows first..last-1, filtered and deflated as a piece of raw deflate data:
// the image's last piece ends the stream; any other ends on a byte boundary
// with the stream still open, so that the next piece, deflated on its own,
// follows on.  `adler` is the Adler-32 of the filtered bytes.
struct DeflatedRows {
    QByteArray data;
    uLong adler = 0;
    std::size_t bytes = 0;
    bool ok = false;
};

DeflatedRows DeflateRows(const QImage& image, int first, int last) {
    DeflatedRows piece;
    z_stream z{};
    if (deflateInit2(&z, kZlibLevel, Z_DEFLATED, -MAX_WBITS, kZlibMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return piece;
    const int width = image.width();
    std::vector<std::uint8_t> row(1 + std::size_t(width) * 3 + 1);
    // What row 0 has above it: nothing, that is zeros.
    const std::vector<std::uint32_t> zeros(std::size_t(width), 0);
    std::array<Bytef, 1 << 16> out;
    piece.adler = adler32_z(0, nullptr, 0);
    int status = Z_OK;
    const bool ends = last == image.height();
    for (int y = first; y < last && status == Z_OK; ++y) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const std::uint32_t*>(image.constScanLine(y - 1)) : zeros.data();
        FilterRow(pixels, above, width, row.data());
        const std::size_t rowBytes = row.size() - 1;
        piece.adler = adler32_z(piece.adler, row.data(), rowBytes);
        piece.bytes += rowBytes;
        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        const int flush = y + 1 < last ? Z_NO_FLUSH : ends ? Z_FINISH : Z_SYNC_FLUSH;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            status = deflate(&z, flush);
            piece.data.append(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() - z.avail_out));
        } while (z.avail_out == 0 && (status == Z_OK || status == Z_BUF_ERROR));
        if (status == Z_BUF_ERROR) status = Z_OK; // nothing left to do for this row
    }
    piece.ok = status == (ends ? Z_STREAM_END : Z_OK);
    deflateEnd(&z);
    return piece;
}

// The image data: a zlib stream whose two halves are deflated at once, one
// on another thread (a drawing's file is written in about half the time).
bool ImageData(const QImage& image, QByteArray& data) {
    const int middle = image.height() >= kRowsWorthSplitting ? image.height() / 2 : image.height();
    std::future<DeflatedRows> second;
    if (middle < image.height())
        second = std::async(std::launch::async, DeflateRows, std::cref(image), middle, image.height());
    const DeflatedRows top = DeflateRows(image, 0, middle);
    const DeflatedRows bottom =
        second.valid() ? second.get() : DeflatedRows{{}, adler32_z(0, nullptr, 0), 0, true};
    if (!top.ok || !bottom.ok) return false;
    data = QByteArray("\x78\x5E", 2); // deflate, 32 KiB window, a fast level
    data.append(top.data);
    data.append(bottom.data);
    AppendBigEndian(data, std::uint32_t(adler32_combine(top.adler, bottom.adler, z_off_t(bottom.bytes))));
    return true;
}

} // namespace

bool WritePng(const QImage& image, QIODevice& device) {
    if (image.isNull()) return false;
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QByteArray data;
    if (!ImageData(rgb, data)) return false;
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", Header(rgb));
    AppendChunk(file, "IDAT", data);
    AppendChunk(file, "IEND", QByteArray());
    return device.write(file) == file.size();
}

} // namespace veltar
