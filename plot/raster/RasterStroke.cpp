#include "plot/raster/RasterStroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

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

// Calls out(row, from, to) for each row of the band of half width h around
// the piece from a to b, with square ends, that has pixel centres in it:
// pixels from..to of that row (unclipped but for rows outside
// firstRow..lastRow).
template <class Out>
void BandRows(double ax, double ay, double bx, double by, double h, int firstRow, int lastRow, Out out) {
    // The differences are whole numbers, so their squares add up exactly.
    const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    const double across = -uy * ax + ux * ay, along = ux * ax + uy * ay;
    const Slab side{-uy, ux, across - h, across + h};
    const Slab ends{ux, uy, along - h, along + length + h};
    const double reach = h * (std::fabs(ux) + std::fabs(uy));
    const int first = std::max(firstRow, FirstInside(std::min(ay, by) - reach));
    const int last = std::min(lastRow, LastInside(std::max(ay, by) + reach));
    for (int row = first; row <= last; ++row) {
        double left = -INFINITY, right = INFINITY;
        side.clip(row, left, right);
        ends.clip(row, left, right);
        if (left <= right) out(row, FirstInside(left), LastInside(right));
    }
}

// A row of a band relative to the piece's first end.
struct Span {
    int row, from, to;
};

// The bands of short pieces as spans relative to their first end.  Both
// ends of a piece lie on pixels, so moving a piece by whole pixels moves its
// band alike: a band depends only on the piece's extent (dx, dy), and the
// thousands of short pieces of a polyline share a few dozen bands.  Kept in
// a small direct-mapped cache.
class BandShapes {
public:
    // Pieces reaching farther are filled directly.
    static constexpr int kReach = 64;

    explicit BandShapes(double halfWidth) : halfWidth_(halfWidth) {}

    // The spans of the band of a piece of extent (dx, dy), both within kReach.
    std::pair<const Span*, const Span*> of(int dx, int dy) {
        const int key = (dx + kReach) * (2 * kReach + 1) + (dy + kReach);
        Entry& entry = entries_[std::size_t(key * 40503) % entries_.size()];
        if (entry.key != key) {
            if (spans_.size() > kMaxSpans) forgetAll();
            entry = {key, spans_.size(), 0};
            BandRows(-0.5, -0.5, dx - 0.5, dy - 0.5, halfWidth_, -kAllRows, kAllRows,
                     [&](int row, int from, int to) {
                         spans_.push_back({row, from, to});
                     });
            entry.count = spans_.size() - entry.begin;
        }
        const Span* begin = spans_.data() + entry.begin;
        return {begin, begin + entry.count};
    }

private:
    static constexpr std::size_t kMaxSpans = 1 << 14;
    static constexpr int kAllRows = 1 << 30;
    struct Entry {
        int key = -1;
        std::size_t begin = 0, count = 0;
    };
    void forgetAll() {
        spans_.clear();
        entries_.fill(Entry{});
    }

    double halfWidth_;
    std::array<Entry, 64> entries_{};
    std::vector<Span> spans_;
};

class BandFiller {
public:
    BandFiller(QImage& image, const QRect& clip, QRgb colour, PixelMode mode)
        : bits_(image.bits()), stride_(image.bytesPerLine()), clip_(clip), colour_(colour | 0xFF000000u),
          mode_(mode) {}

    // The band of half width h around the piece from pixel a to pixel b.
    void fill(const QPoint& a, const QPoint& b, double h, BandShapes& shapes) {
        const int dx = b.x() - a.x(), dy = b.y() - a.y();
        if (std::abs(dx) > BandShapes::kReach || std::abs(dy) > BandShapes::kReach) {
            BandRows(a.x() - 0.5, a.y() - 0.5, b.x() - 0.5, b.y() - 0.5, h, clip_.top(), clip_.bottom(),
                     [&](int row, int from, int to) { fillRow(row, from, to); });
            return;
        }
        const auto [begin, end] = shapes.of(dx, dy);
        for (const Span* span = begin; span != end; ++span) {
            const int row = a.y() + span->row;
            if (row >= clip_.top() && row <= clip_.bottom())
                fillRow(row, a.x() + span->from, a.x() + span->to);
        }
    }

private:
    void fillRow(int row, int from, int to) {
        from = std::max(clip_.left(), from);
        to = std::min(clip_.right(), to);
        auto* line = reinterpret_cast<std::uint32_t*>(bits_ + std::ptrdiff_t(row) * stride_);
        if (mode_ == PixelMode::Mask)
            for (int x = from; x <= to; ++x) line[x] &= colour_;
        else
            for (int x = from; x <= to; ++x) line[x] = colour_;
    }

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
    BandShapes shapes(width / 2);
    for (const QLine& piece : pieces)
        if (piece.p1() != piece.p2()) filler.fill(piece.p1(), piece.p2(), width / 2, shapes);
}

} // namespace veltar
