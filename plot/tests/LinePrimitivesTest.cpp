// Long polylines on raster layers are stroked piece by piece; the pixels must
// match the joined outline closely: no gaps at the joins, nothing past the ends.

#include "plot/raster/LinePrimitives.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <ostream>

namespace veltar {
namespace {

QImage Blank() {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool Inked(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           image.pixel(x, y) != qRgb(255, 255, 255);
}

// Pixels of `a` that have no inked pixel of `b` within `reach`.
int Unmatched(const QImage& a, const QImage& b, int reach) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Inked(a, x, y)) continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) near = Inked(b, x + dx, y + dy);
            if (!near) ++count;
        }
    return count;
}

struct Case {
    const char* name;
    int width;
    bool flatEnds;
    bool mask;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PiecewiseStroke : public testing::TestWithParam<Case> {};

TEST_P(PiecewiseStroke, CoversTheJoinedOutline) {
    const Case& c = GetParam();
    QPolygon curve; // steep and shallow turns, one point per column
    for (int x = 10; x < 190; ++x) curve << QPoint(x, 60 + int(std::lround(40 * std::sin(x / 9.0))));

    QImage pieces = Blank(), outline = Blank();
    {
        QPainter p(&pieces);
        if (c.mask) SetMaskMode(p);
        QPen pen(QColor(0, 0, 255), c.width);
        p.setPen(pen);
        GeoPolyline(p, curve, c.flatEnds);
    }
    {
        QPainter p(&outline);
        QPen pen(QColor(0, 0, 255), c.width);
        pen.setCapStyle(c.flatEnds ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(curve);
    }
    EXPECT_EQ(Unmatched(outline, pieces, 0), 0) << "gaps in the piecewise stroke";
    EXPECT_EQ(Unmatched(pieces, outline, 1), 0) << "ink farther than a pixel from the outline";
    // Nothing left of the first point's column beyond the pen's half width.
    for (int y = 0; y < pieces.height(); ++y) EXPECT_FALSE(Inked(pieces, 10 - c.width, y));
}

INSTANTIATE_TEST_SUITE_P(Widths, PiecewiseStroke,
                         testing::Values(Case{"w1", 1, false, true}, Case{"w3round", 3, false, true},
                                         Case{"w3flat", 3, true, false}, Case{"w6mask", 6, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace veltar
