// PNG files written through libpng read back with the same pixels.
#include "ui/output/PngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace veltar {
namespace {

QImage Drawing(QSize size, QImage::Format format) {
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 255));
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.fillRect(QRect(1, 2, 3, 2), QColor(255, 128, 0));
    return image;
}

TEST(PngWriter, ReadsBackTheSamePixels) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        for (const QSize size : {QSize(1, 1), QSize(7, 5), QSize(641, 481)}) {
            const QImage image = Drawing(size, format);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(WritePng(image, buffer)) << format;
            const QImage read = QImage::fromData(buffer.data(), "png");
            ASSERT_FALSE(read.isNull()) << format;
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32))
                << format << " " << size.width() << "x" << size.height();
        }
    }
}

// Every byte above every byte, in every colour channel, so that every
// difference the row filter forms (with and without borrow) is written and
// read back: row 2k holds 0..255, the row below it the same shifted by k.
TEST(PngWriter, ReadsBackEveryByteAboveEveryByte) {
    QImage image(256, 512, QImage::Format_RGB32);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 256; ++x) {
            const int value = (x + (y % 2) * (y / 2)) % 256;
            image.setPixel(x, y, qRgb(value, 255 - value, value ^ 0x5A));
        }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePng(image, buffer));
    EXPECT_EQ(QImage::fromData(buffer.data(), "png").convertToFormat(QImage::Format_RGB32), image);
}

TEST(PngWriter, RefusesAnEmptyImageAndAClosedDevice) {
    QBuffer open;
    open.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePng(QImage(), open));
    QBuffer closed;
    EXPECT_FALSE(WritePng(Drawing(QSize(4, 4), QImage::Format_RGB32), closed));
}

} // namespace
} // namespace veltar
