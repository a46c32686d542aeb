#include "plot/raster/LayerImage.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltar {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

void FreePixels(void* pixels) {
    std::free(pixels);
}

} // namespace

QImage NewLayerImage(QSize size) {
    if (size.isEmpty()) return QImage();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, rounded);
    if (!pixels) return QImage(size, QImage::Format_RGB32);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
                  QImage::Format_RGB32, FreePixels, pixels);
}

} // namespace veltar
