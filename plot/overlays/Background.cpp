/*
 * Prepares background pictures for storage and composes them under the graph. NormalisePicture
 * keeps a small enough JPEG as it is and otherwise re-encodes the picture through EncodeJpeg at
 * falling qualities. SetBackGround places the picture with PictureRect according to the display
 * mode on a white canvas, then copies it into the layer only where the layer is white.
 */
#include "plot/overlays/Background.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace veltar {

namespace {

QByteArray EncodeJpeg(const QImage& image, int quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // An encoding failure gives an empty array, which the quality loop treats as a miss.
    return writer.write(image) ? out : QByteArray();
}

// Where the picture lies in a layer of `size` for the display mode.
QRect PictureRect(QSize size, QSize picture, int mode) {
    // hx and hy start as the half sizes rounded up, so modes other than 0, 1 and 2 stretch the
    // picture over the whole layer.
    int hx = (size.width() + 1) / 2, hy = (size.height() + 1) / 2;
    if (mode == 0) return QRect(QPoint(hx - picture.width() / 2, hy - picture.height() / 2), picture);
    // Example: layer 801x600 and picture 400x300 give hx 401 and hy 300*401/400 = 300 in integer
    // arithmetic, a 802x600 rectangle from (0,0); max(1, …) avoids dividing by a zero width.
    if (mode == 1) hy = picture.height() * hx / std::max(1, picture.width());
    if (mode == 2) hx = picture.width() * hy / std::max(1, picture.height());
    const QPoint centre((size.width() + 1) / 2, (size.height() + 1) / 2);
    return QRect(centre - QPoint(hx, hy), QSize(2 * hx, 2 * hy));
}

} // namespace

bool NormalisePicture(QByteArray& bytes, QString& subtype) {
    QBuffer source(&bytes);
    QImageReader reader(&source);
    const QByteArray format = reader.format();
    // Format and size come from the image header, so the fast path decides without decoding the
    // image.
    const QSize size = reader.size();
    if (format == "jpeg" && size.isValid() && size.width() <= kMaxBackgroundSide &&
        size.height() <= kMaxBackgroundSide && bytes.size() <= kMaxBackgroundJpegBytes) {
        subtype = QStringLiteral("jpeg");
        return true;
    }
    QImage image = reader.read();
    if (image.isNull()) return false;
    if (image.width() > kMaxBackgroundSide || image.height() > kMaxBackgroundSide)
        image = image.scaled(kMaxBackgroundSide, kMaxBackgroundSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    // Drops the alpha channel before encoding, since JPEG stores none.
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int quality = 50; quality >= 10; quality -= 10) {
        const QByteArray jpeg = EncodeJpeg(image, quality);
        // Quality 10 is accepted whatever its size, so the loop ends with false only when encoding
        // fails at every quality.
        if (!jpeg.isEmpty() && (jpeg.size() < kMaxBackgroundJpegBytes || quality == 10)) {
            bytes = jpeg;
            subtype = QStringLiteral("jpeg");
            return true;
        }
    }
    return false;
}

void SetBackGround(QImage& layer, const QImage& picture, int BGMode) {
    if (picture.isNull() || layer.isNull()) return;
    QImage work(layer.size(), QImage::Format_RGB32);
    work.fill(Qt::white);
    {
        QPainter p(&work);
        p.drawImage(PictureRect(layer.size(), picture.size(), BGMode), picture);
    }
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < layer.height(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if ((target[x] & 0xFFFFFF) == (white & 0xFFFFFF)) target[x] = source[x];
    }
}

} // namespace veltar
