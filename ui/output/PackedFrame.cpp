/*
 * Packs an image into runs of a pixel count and an RGB32 value and expands them back into an RGB32
 * image of the stored size. The runs are found one row at a time and never cross the end of a row.
 * So unpack can fill the rows in order while walking the run list once.
 */
#include "ui/output/PackedFrame.h"

#include <algorithm>

namespace veltar {

PackedFrame::PackedFrame(const QImage& image) : size_(image.size()) {
    const QImage rgb =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const QRgb* end = pixel + rgb.width();
        while (pixel != end) {
            // The search stops at the row's end. A row W W W B W gives the runs (3, W), (1, B),
            // (1, W).
            const QRgb* same = std::find_if(pixel + 1, end, [value = *pixel](QRgb p) { return p != value; });
            runs_.push_back({std::uint32_t(same - pixel), *pixel});
            pixel = same;
        }
    }
}

QImage PackedFrame::unpack() const {
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull()) return image;
    auto run = runs_.begin();
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        QRgb* const end = pixel + image.width();
        // The loop ends when the row is full or when every run has been used.
        while (pixel != end && run != runs_.end()) {
            pixel = std::fill_n(pixel, run->count, run->pixel);
            ++run;
        }
    }
    return image;
}

} // namespace veltar
