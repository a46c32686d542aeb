#pragma once
// GIF files through giflib: a still picture, or an animation of frames that
// each carry their own palette and display time.  Colours are reduced with
// giflib's quantiser; each palette entry then becomes the mean of the source
// pixels mapped to it, so that white stays white (the quantiser alone keeps
// five bits a channel).

#include <QImage>

#include <cstdint>
#include <vector>

class QIODevice;
struct GifFileType;

namespace veltar {

// A frame reduced to at most 256 colours: one palette index a pixel, row by row.
struct IndexedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette; // 0xRRGGBB
    std::vector<std::uint8_t> indices;
};
IndexedFrame QuantizeForGif(const QImage& image);

class GifWriter {
public:
    // Writes to `device` (open for writing) a picture of `size` pixels; an
    // animation repeats for ever.
    GifWriter(QIODevice& device, QSize size, bool animated);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds a frame of the picture's size, shown for `delayCentiseconds`
    // (animations only).
    void addFrame(const QImage& image, int delayCentiseconds = 0);
    // Ends the file; false when anything could not be written.
    bool close();

private:
    GifFileType* gif_ = nullptr;
    QSize size_;
    bool animated_;
    bool ok_;
};

// A still GIF of `image`.
bool WriteGif(const QImage& image, QIODevice& device);

} // namespace veltar
