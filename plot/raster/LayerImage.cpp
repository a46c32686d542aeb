/*
 * Creates the images for the drawing area so that their pixels sit in a huge-page block, which the
 * QImage frees through FreePixels when it lets go of its buffer.
 */
#include "plot/raster/LayerImage.h"

#include "engine/values/HugePageBlock.h"

namespace veltar {

namespace {

void FreePixels(void* pixels) {
    FreeHugePageBlock()(pixels);
}

} // namespace

QImage NewLayerImage(QSize size) {
    if (size.isEmpty()) return QImage();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    HugePageBlock pixels = AllocateHugePageBlock(std::size_t(bytesPerLine) * std::size_t(size.height()));
    // If the allocation fails, an ordinary image of the same size and format is returned instead.
    if (!pixels) return QImage(size, QImage::Format_RGB32);
    // release() hands ownership of the block to the QImage; its cleanup function gives it back to
    // FreeHugePageBlock.
    auto* bits = reinterpret_cast<uchar*>(pixels.release());
    return QImage(bits, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32, FreePixels, bits);
}

} // namespace veltar
