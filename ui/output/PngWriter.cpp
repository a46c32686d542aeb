#include "ui/output/PngWriter.h"

#include <QIODevice>
#include <QImage>

#include <png.h>

#include <csetjmp>

namespace veltar {

namespace {

constexpr int kZlibLevel = 2;

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void Flush(png_structp) {}

// The rows of `image` (RGB32: blue, green, red, filler in memory); libpng's
// errors jump back here, so nothing in this frame needs a destructor.
bool WriteRows(png_structp png, png_infop info, const QImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
    for (int row = 0; row < image.height(); ++row) png_write_row(png, image.constScanLine(row));
    png_write_end(png, info);
    return true;
}

} // namespace

bool WritePng(const QImage& image, QIODevice& device) {
    if (image.isNull()) return false;
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (info) {
        png_set_write_fn(png, &device, WriteBytes, Flush);
        written = WriteRows(png, info, rgb);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written;
}

} // namespace veltar
