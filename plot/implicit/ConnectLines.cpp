#include "plot/implicit/ConnectLines.h"

#include "plot/pipeline/PlotState.h"
#include "plot/raster/LinePrimitives.h"
#include "plot/raster/PolyLineWriter.h"

#include <algorithm>
#include <bit>

namespace veltar {

void ConnectChain::setPiece(QPoint p1, QPoint p2) {
    clear();
    tail_.push_back(p1);
    tail_.push_back(p2);
}

QPoint ConnectChain::at(int k) const {
    const int h = int(head_.size());
    return k < h ? head_[h - 1 - k] : tail_[k - h];
}

void ConnectChain::append(ConnectChain& next) {
    // Copy the shorter chain into the longer one, so that a long curve
    // growing by one piece per row costs one piece per row.
    if (next.size() > size()) {
        for (int k = size() - 2; k >= 0; --k) next.head_.push_back(at(k));
        head_.swap(next.head_);
        tail_.swap(next.tail_);
        settledHead_ = next.settledHead_;
        settledTail_ = next.settledTail_;
    } else {
        for (int k = 1; k < next.size(); ++k) tail_.push_back(next.at(k));
    }
    next.clear();
    grown_ = true;
}

QPolygon ConnectChain::points() const {
    QPolygon out;
    out.reserve(size());
    for (auto p = head_.rbegin(); p != head_.rend(); ++p) out << *p;
    for (const QPoint& p : tail_) out << p;
    return out;
}

namespace {

// Thins the unsettled points of one end in place, starting from the last
// settled point (or from the other end's first point, which adjoins this end).
void ThinEnd(std::vector<QPoint>& end, int& settled, const std::vector<QPoint>& other, int factor) {
    const int n = int(end.size());
    if (n == settled) return;
    const bool anchored = settled == 0 && !other.empty();
    const int keep = settled > 0 ? settled - 1 : 0;
    const int count = n - keep + (anchored ? 1 : 0);
    if (count >= 4) {
        const int shift = anchored ? 1 : 0;
        int written = keep - shift; // the anchor is kept first and not written back
        ThinPoints(
            count, factor, [&](int i) { return anchored && i == 0 ? other.front() : end[keep + i - shift]; },
            [&](QPoint p) {
                if (written >= keep) end[written] = p;
                ++written;
            });
        end.resize(written);
    }
    settled = int(end.size());
}

} // namespace

void ConnectChain::thinNewPoints(int factor) {
    ThinEnd(tail_, settledTail_, head_, factor);
    ThinEnd(head_, settledHead_, tail_, factor);
}

void ConnectEndIndex::reset(int expected) {
    // Two entries per polyline and two per join (at most one join per
    // polyline): the table stays at most half full.
    std::size_t size = 16;
    while (size < std::size_t(expected) * 8 + 16) size *= 2;
    if (size > slots_.size() || ++generation_ == 0) {
        slots_.assign(std::max(size, slots_.size()), Slot{});
        generation_ = 1;
    }
    nodes_.clear();
    mask_ = size - 1;
    shift_ = 64 - std::bit_width(mask_);
}

std::size_t ConnectEndIndex::find(std::uint64_t k) const {
    // The top bits of the product depend on every bit of the key; lower
    // ones would let points of one row (same y, any x) crowd a few slots.
    std::size_t slot = std::size_t((k * 0x9E3779B97F4A7C15ull) >> shift_);
    while (slots_[slot].generation == generation_ && slots_[slot].key != k) slot = (slot + 1) & mask_;
    return slot;
}

void ConnectEndIndex::add(QPoint p, int chain) {
    const std::uint64_t k = key(p);
    Slot& slot = slots_[find(k)];
    if (slot.generation != generation_) slot = Slot{k, -1, generation_};
    nodes_.push_back({chain, slot.head});
    slot.head = int(nodes_.size()) - 1;
}

void TconnectLines::init(QPainter* Gcanvas1, QPainter* Acanvas1, bool AIon, bool AIonly, bool CurveToLine) {
    Gcanvas = Gcanvas1;
    Acanvas = Acanvas1;
    AimageOn = AIon;
    AImageOnly = AIonly;
    CrvToLine = CurveToLine;
    lines.clear();
    open_ = 0;
    Wlines.clear();
    MonitorPt = 0;
}

void TconnectLines::Add(QPoint p1, QPoint p2) {
    if (open_ == int(lines.size())) lines.emplace_back();
    lines[std::size_t(open_++)].setPiece(p1, p2);
}

// Joins a into b (they share an end); a is emptied.
void TconnectLines::join(ConnectChain& a, ConnectChain& b) {
    if (CrvToLine) {
        const QPoint farA = a.first() == b.first() || a.first() == b.last() ? a.last() : a.first();
        const QPoint farB = b.first() == a.first() || b.first() == a.last() ? b.last() : b.first();
        b.setPiece(farA, farB);
        a.clear();
        return;
    }
    if (a.last() == b.first()) {
        a.append(b);
    } else if (a.last() == b.last()) {
        a.reverse();
        b.append(a);
    } else if (a.first() == b.last()) {
        b.append(a);
    } else {
        a.reverse();
        a.append(b);
    }
    if (b.empty()) std::swap(a, b);
}

void TconnectLines::SortOut(int CutYposition) {
    const int n = open_;
    ends_.reset(n);
    for (int j = 0; j < n; ++j) {
        if (lines[j].empty()) continue;
        ends_.add(lines[j].first(), j);
        ends_.add(lines[j].last(), j);
    }
    for (int i = 0; i < n; ++i) {
        ConnectChain& a = lines[i];
        if (a.empty()) continue;
        // The first later polyline that shares an end with a.
        int target = -1;
        for (const QPoint p : {a.first(), a.last()}) {
            const int j = ends_.firstAfter(p, i, [&](int k) {
                return !lines[k].empty() && (lines[k].first() == p || lines[k].last() == p);
            });
            if (j >= 0 && (target < 0 || j < target)) target = j;
        }
        if (target < 0) continue;
        join(a, lines[target]);
        ends_.add(lines[target].first(), target);
        ends_.add(lines[target].last(), target);
    }
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        ConnectChain& chain = lines[i];
        if (chain.empty()) continue;
        if (chain.first().y() < CutYposition && chain.last().y() < CutYposition) {
            finish(chain);
            continue;
        }
        chain.thinNewPoints(Plot().ResolutionFactor);
        if (kept != i) std::swap(lines[kept], chain);
        ++kept;
    }
    open_ = kept;
}

void TconnectLines::finish(ConnectChain& chain) {
    if (chain.joined() || CrvToLine) Wlines.push_back(chain.points());
    chain.clear();
}

void TconnectLines::AllOut() {
    for (int i = 0; i < open_; ++i) {
        ConnectChain& chain = lines[std::size_t(i)];
        if (chain.empty()) continue;
        chain.thinNewPoints(Plot().ResolutionFactor);
        finish(chain);
    }
    for (const QPolygon& polyline : Wlines) draw(polyline);
    lines.clear();
    open_ = 0;
    Wlines.clear();
    MonitorPt = 0;
}

void TconnectLines::draw(const QPolygon& polyline) {
    if (!AImageOnly && Gcanvas) GeoPolylineCap(*Gcanvas, polyline);
    if (AimageOn && Acanvas) GeoPolylineCap(*Acanvas, polyline);
}

void TconnectLines::monitor(QPainter& Mcanvas) {
    for (int k = MonitorPt; k < int(Wlines.size()); ++k) GeoPolylineCap(Mcanvas, Wlines[k]);
    for (int i = 0; i < open_; ++i)
        if (!lines[std::size_t(i)].empty()) GeoPolylineCap(Mcanvas, lines[std::size_t(i)].points());
    MonitorPt = int(Wlines.size());
}

} // namespace veltar
