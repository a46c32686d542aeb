/*
 * Encodes images as GIF with giflib, writing to a QIODevice through a callback. QuantizeForGif
 * reduces an image to at most 256 palette indices, then moves each palette entry to the average of
 * its pixels. GifWriter writes the screen descriptor on construction, plus a looping application
 * extension when animated, and then one image per addFrame with its own local colour map. close
 * ends the file. ok_ turns false at the first failed call and stops further frames.
 */
#include "ui/output/GifWriter.h"

#include <QIODevice>

#include <gif_lib.h>

#include <array>

namespace veltar {

namespace {

// The giflib output callback; it returns the byte count written, so a short or failed QIODevice
// write is reported back to giflib.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(data), length));
}

// Sets each palette entry to the mean colour of the pixels that use it.
void UseMeanColours(const QImage& rgb, IndexedFrame& frame) {
    std::vector<std::array<std::uint64_t, 4>> sums(frame.palette.size(), {0, 0, 0, 0});
    for (int y = 0; y < frame.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const std::uint8_t* index = frame.indices.data() + std::size_t(y) * frame.width;
        for (int x = 0; x < frame.width; ++x) {
            auto& sum = sums[index[x]];
            sum[0] += qRed(line[x]);
            sum[1] += qGreen(line[x]);
            sum[2] += qBlue(line[x]);
            ++sum[3];
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const auto& s = sums[i];
        if (s[3] == 0) continue;
        // A rounded mean: values 10 and 11 sum to 21 over 2 pixels, and (21 + 1) / 2 = 11.
        const auto mean = [&](int c) { return std::uint32_t((s[c] + s[3] / 2) / s[3]); };
        frame.palette[i] = mean(0) << 16 | mean(1) << 8 | mean(2);
    }
}

} // namespace

IndexedFrame QuantizeForGif(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedFrame frame;
    frame.width = rgb.width();
    frame.height = rgb.height();
    const std::size_t count = std::size_t(frame.width) * frame.height;
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0; y < frame.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i = std::size_t(y) * frame.width + x;
            red[i] = GifByteType(qRed(line[x]));
            green[i] = GifByteType(qGreen(line[x]));
            blue[i] = GifByteType(qBlue(line[x]));
        }
    }
    int colours = 256;
    std::array<GifColorType, 256> map{};
    frame.indices.resize(count);
    // Quantization starts from 256 colours and reports the number it used in `colours`; on failure
    // only one palette entry is kept.
    if (GifQuantizeBuffer(unsigned(frame.width), unsigned(frame.height), &colours, red.data(), green.data(),
                          blue.data(), frame.indices.data(), map.data()) == GIF_ERROR)
        colours = 1;
    for (int i = 0; i < colours; ++i)
        frame.palette.push_back(std::uint32_t(map[i].Red) << 16 | std::uint32_t(map[i].Green) << 8 |
                                map[i].Blue);
    UseMeanColours(rgb, frame);
    return frame;
}

GifWriter::GifWriter(QIODevice& device, QSize size, bool animated) : size_(size), animated_(animated) {
    int error = 0;
    gif_ = EGifOpen(&device, WriteToDevice, &error);
    ok_ = gif_ != nullptr;
    if (!ok_) return;
    // GIF89 is requested because the loop and delay extensions need it.
    EGifSetGifVersion(gif_, true);
    // 8-bit colour resolution and no global colour map; each frame brings its own.
    ok_ = EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) == GIF_OK;
    if (ok_ && animated_) {
        // Application extension with loop count 0, which GIF readers treat as repeat forever.
        static const GifByteType kLoopForEver[] = {1, 0, 0};
        ok_ = EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
              EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_OK &&
              EGifPutExtensionBlock(gif_, 3, kLoopForEver) == GIF_OK &&
              EGifPutExtensionTrailer(gif_) == GIF_OK;
    }
}

GifWriter::~GifWriter() {
    // close sets gif_ to null, so an explicit close is not repeated here.
    if (gif_) close();
}

void GifWriter::addFrame(const QImage& image, int delayCentiseconds) {
    if (!ok_) return;
    // An image of a different size is cut or padded to the screen size; QImage::copy fills any
    // area outside the image with zero.
    const IndexedFrame frame =
        QuantizeForGif(image.size() == size_ ? image : image.copy(QRect(QPoint(), size_)));
    if (animated_) {
        GraphicsControlBlock control{};
        // Frames stay in place, so each one paints over the one before it.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok_ = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    // A colour map size must be a power of two and at least 2: 5 entries need 3 bits and an
    // 8-entry map. The extra entries are left as GifMakeMapObject created them.
    int bits = 1;
    while ((1 << bits) < int(frame.palette.size())) ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    for (std::size_t i = 0; i < frame.palette.size(); ++i)
        map->Colors[i] = {GifByteType(frame.palette[i] >> 16), GifByteType(frame.palette[i] >> 8),
                          GifByteType(frame.palette[i])};
    ok_ = ok_ && EGifPutImageDesc(gif_, 0, 0, frame.width, frame.height, false, map) == GIF_OK;
    GifFreeMapObject(map);
    // Rows are written top to bottom, and the loop stops at the first failed line.
    for (int y = 0; ok_ && y < frame.height; ++y)
        ok_ =
            EGifPutLine(gif_, const_cast<GifPixelType*>(frame.indices.data() + std::size_t(y) * frame.width),
                        frame.width) == GIF_OK;
}

bool GifWriter::close() {
    int error = 0;
    // gif_ is cleared after the call, so the destructor does not close it again.
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    return ok_ && closed;
}

// A single still frame: no application extension and no graphics control block.
bool WriteGif(const QImage& image, QIODevice& device) {
    GifWriter writer(device, image.size(), false);
    writer.addFrame(image);
    return writer.close();
}

} // namespace veltar
