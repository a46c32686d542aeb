// Wide pieces written straight into a layer: exactly the pixels whose centre
// lies in a piece's band (the piece widened by half the width on each side
// and beyond each end), inside the clip, whatever the piece's length,
// direction and position.

#include "plot/raster/RasterStroke.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <ostream>

namespace veltar {
namespace {

constexpr QRgb kPaper = 0xFFF0E0D0;
constexpr QRgb kInk = 0xFF2040F0;

// The band's definition, pixel by pixel: the centre (x + 1/2, y + 1/2)
// within half the width of the piece's line and of the stretch between its
// ends extended by half the width.
bool InBand(const QLine& piece, double width, int x, int y) {
    const double ax = piece.x1(), ay = piece.y1();
    const double dx = piece.x2() - ax, dy = piece.y2() - ay;
    const double length = std::hypot(dx, dy);
    const double px = x + 0.5 - ax, py = y + 0.5 - ay;
    const double across = (px * dy - py * dx) / length, along = (px * dx + py * dy) / length;
    const double h = width / 2 + 1e-9;
    return std::fabs(across) <= h && along >= -h && along <= length + h;
}

struct StrokeCase {
    const char* name;
    double width;
    PixelMode mode;
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class FillPiecesTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(FillPiecesTest, FillsExactlyTheBandsInsideTheClip) {
    const StrokeCase& c = GetParam();
    // A polyline of one-pixel steps in every direction, repeated steps,
    // a zero-length piece, pieces longer than any short-piece shortcut and
    // pieces crossing the clip's borders.
    QVector<QLine> pieces;
    QPoint at(-4, 40);
    const QPoint steps[] = {{1, 0},    {1, 1},  {1, 1}, {1, 3},     {0, 1}, {-1, 2}, {1, 0},   {1, -1},
                            {1, -1},   {2, -5}, {0, 0}, {1, 0},     {1, 0}, {3, 1},  {1, 2},   {90, 7},
                            {-30, 60}, {5, -2}, {1, 0}, {-70, -80}, {1, 1}, {4, 4},  {12, -3}, {1, 30}};
    for (const QPoint& step : steps) {
        pieces.append(QLine(at, at + step));
        at += step;
    }
    const QRect clip(3, 5, 110, 80);
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(kPaper);
    FillPieces(image, clip, pieces, c.width, kInk, c.mode);

    const QRgb inked = c.mode == PixelMode::Mask ? (kPaper & kInk) : kInk;
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            bool in = false;
            for (const QLine& piece : pieces)
                in = in || (piece.p1() != piece.p2() && InBand(piece, c.width, x, y));
            const QRgb expected = in && clip.contains(x, y) ? inked : kPaper;
            if (image.pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, FillPiecesTest,
                         testing::Values(StrokeCase{"w2", 2, PixelMode::Copy},
                                         StrokeCase{"w3", 3, PixelMode::Copy},
                                         StrokeCase{"w4_5mask", 4.5, PixelMode::Mask},
                                         StrokeCase{"w7", 7, PixelMode::Copy}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace veltar
