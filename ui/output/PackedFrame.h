#pragma once
// A picture held compactly while it waits for its encoder: the pixels as runs
// of equal 32-bit values, row after row.  Drawings are mostly white areas
// and long strokes, so a frame of 1280 x 800 takes a small fraction of its
// 4 MB, and packing or unpacking it costs a few milliseconds.

#include <QImage>

#include <cstdint>
#include <vector>

namespace veltar {

class PackedFrame {
public:
    // Any format; the frame is kept as RGB32.
    explicit PackedFrame(const QImage& image);
    // The picture again, pixel for pixel (Format_RGB32).
    QImage unpack() const;
    // The memory the runs take, in bytes.
    std::size_t bytes() const { return runs_.size() * sizeof(Run); }

private:
    struct Run {
        std::uint32_t count;
        QRgb pixel;
    };
    QSize size_;
    std::vector<Run> runs_;
};

} // namespace veltar
