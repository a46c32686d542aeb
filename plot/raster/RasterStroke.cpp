#include "plot/raster/RasterStroke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veltar {
namespace {

// The painter's convention for aliased drawing: pixel (i, j) is filled when
// its centre (i + 1/2, j + 1/2) lies in the shape, counting the right and
// lower borders in and the left and upper ones out.  Shapes are shifted by
// half a pixel so that the test reads lo < i <= hi; centres within kSlack
// outside a border count in, so that rounding never leaves a gap.
constexpr double kSlack = 1e-6;

// floor for values well inside the int range (the clip bounds the results),
// without a library call.
int Floor(double v) {
    const int t = int(v);
    return t - (v < t);
}
int FirstInside(double lo) {
    return Floor(std::max(lo - kSlack, -1e9)) + 1;
}
int LastInside(double hi) {
    return Floor(std::min(hi + kSlack, 1e9));
}

// The points p with lo <= n . p <= hi, for a unit normal n.
class Slab {
public:
    Slab(double nx, double ny, double lo, double hi)
        : ny_(ny), lo_(lo), hi_(hi), flat_(std::fabs(nx) < 1e-12) {
        inverse_ = flat_ ? 0 : 1 / nx;
        // Dividing by a negative normal turns the bounds round: keep them in
        // the order that gives a row's left end first.
        if (inverse_ < 0) std::swap(lo_, hi_);
    }

    // Narrows [left, right] to the slab's part of row y; empty (left > right)
    // when the row misses it, unchanged when the slab is horizontal and the
    // row inside.
    void clip(double y, double& left, double& right) const {
        const double rest = ny_ * y;
        if (flat_) {
            if (rest < lo_ - kSlack || rest > hi_ + kSlack) left = INFINITY;
            return;
        }
        left = std::max(left, (lo_ - rest) * inverse_);
        right = std::min(right, (hi_ - rest) * inverse_);
    }

private:
    double ny_, lo_, hi_, inverse_;
    bool flat_;
};

class BandFiller {
public:
    BandFiller(QImage& image, const QRect& clip, QRgb colour, PixelMode mode)
        : bits_(image.bits()), stride_(image.bytesPerLine()), clip_(clip), colour_(colour | 0xFF000000u),
          mode_(mode) {}

    // The band of half width h around the piece from a to b, with square ends.
    void fill(double ax, double ay, double bx, double by, double h) {
        // The differences are whole numbers, so their squares add up exactly.
        const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
        const double ux = (bx - ax) / length, uy = (by - ay) / length;
        const double across = -uy * ax + ux * ay, along = ux * ax + uy * ay;
        const Slab side{-uy, ux, across - h, across + h};
        const Slab ends{ux, uy, along - h, along + length + h};
        const double reach = h * (std::fabs(ux) + std::fabs(uy));
        const int first = std::max(clip_.top(), FirstInside(std::min(ay, by) - reach));
        const int last = std::min(clip_.bottom(), LastInside(std::max(ay, by) + reach));
        for (int row = first; row <= last; ++row) {
            double left = -INFINITY, right = INFINITY;
            side.clip(row, left, right);
            ends.clip(row, left, right);
            if (!(left <= right)) continue;
            const int from = std::max(clip_.left(), FirstInside(left));
            const int to = std::min(clip_.right(), LastInside(right));
            auto* line = reinterpret_cast<std::uint32_t*>(bits_ + std::ptrdiff_t(row) * stride_);
            if (mode_ == PixelMode::Mask)
                for (int x = from; x <= to; ++x) line[x] &= colour_;
            else
                for (int x = from; x <= to; ++x) line[x] = colour_;
        }
    }

private:
    uchar* bits_;
    qsizetype stride_;
    QRect clip_;
    std::uint32_t colour_;
    PixelMode mode_;
};

} // namespace

void FillPieces(QImage& image, const QRect& clip, const QVector<QLine>& pieces, double width, QRgb colour,
                PixelMode mode) {
    const QRect area = clip.intersected(image.rect());
    if (area.isEmpty()) return;
    BandFiller filler(image, area, colour, mode);
    for (const QLine& piece : pieces) {
        if (piece.p1() == piece.p2()) continue;
        filler.fill(piece.x1() - 0.5, piece.y1() - 0.5, piece.x2() - 0.5, piece.y2() - 0.5, width / 2);
    }
}

} // namespace veltar
