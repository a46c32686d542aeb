#pragma once
// TconnectLines: joins the two-point pieces that tracing an implicit curve
// produces into long polylines while the scan goes on.  Pieces whose ends
// coincide exactly (view coordinates) are joined; polylines lying wholly
// above the scan line are retired each row, so the open list stays short.

#include <QPainter>
#include <QPoint>
#include <QPolygon>

#include <cstdint>
#include <utility>
#include <vector>

namespace veltar {

// A polyline that grows at both ends; reversing it costs nothing.  The points
// are the head in reverse order followed by the tail.
class ConnectChain {
public:
    bool empty() const { return head_.empty() && tail_.empty(); }
    int size() const { return int(head_.size() + tail_.size()); }
    // More than two points, or made of several pieces (thinning may leave a
    // joined straight line with its two ends only).
    bool joined() const { return size() > 2 || grown_; }
    QPoint first() const { return head_.empty() ? tail_.front() : head_.back(); }
    QPoint last() const { return tail_.empty() ? head_.front() : tail_.back(); }
    void reverse() {
        head_.swap(tail_);
        std::swap(settledHead_, settledTail_);
    }
    void clear() { head_.clear(), tail_.clear(), grown_ = false, settledHead_ = settledTail_ = 0; }
    void setPiece(QPoint p1, QPoint p2);
    // this := this followed by `next` without its first point (last() == next.first()); next is emptied.
    void append(ConnectChain& next);
    QPoint at(int k) const; // k-th point, 0 = first()
    QPolygon points() const;
    // Thins the points added at either end since the last call (the part
    // thinned before is kept as it is, so a long curve costs its new points).
    void thinNewPoints(int factor);

private:
    std::vector<QPoint> head_, tail_;
    bool grown_ = false;
    int settledHead_ = 0, settledTail_ = 0; // points of each end already thinned
};

// The open polylines by end point: a hash table from a point to the indices
// of the polylines that had it as an end.  Entries may be stale (the
// polyline grew since); readers check them.  Emptying it between rows only
// starts a new generation: slots of older ones count as empty.
class ConnectEndIndex {
public:
    // Empties the table for up to `expected` polylines.
    void reset(int expected);
    void add(QPoint p, int chain);
    // The smallest index above `after` among the entries of p that `valid` accepts, or -1.
    template <typename Valid> int firstAfter(QPoint p, int after, Valid valid) const {
        const Slot& slot = slots_[find(key(p))];
        if (slot.generation != generation_) return -1;
        int best = -1;
        for (int node = slot.head; node >= 0; node = nodes_[node].next) {
            const int chain = nodes_[node].chain;
            if (chain > after && (best < 0 || chain < best) && valid(chain)) best = chain;
        }
        return best;
    }

private:
    struct Node {
        int chain, next;
    };
    struct Slot {
        std::uint64_t key = 0;
        int head = -1;                // first node of the key
        std::uint32_t generation = 0; // the slot is in use when it equals generation_
    };
    static std::uint64_t key(QPoint p) {
        return (std::uint64_t(std::uint32_t(p.x())) << 32) | std::uint32_t(p.y());
    }
    std::size_t find(std::uint64_t k) const; // the slot of k, or the empty slot where it belongs

    std::vector<Slot> slots_;
    std::vector<Node> nodes_;
    std::size_t mask_ = 0;
    int shift_ = 64; // 64 - log2(slots): the slot is the product's top bits
    std::uint32_t generation_ = 0;
};

class TconnectLines {
public:
    void init(QPainter* Gcanvas1, QPainter* Acanvas1, bool AIon, bool AIonly, bool CurveToLine);
    void Add(QPoint p1, QPoint p2);
    // Joins the open polylines, retires those whose both ends lie above
    // CutYposition (Y < CutYposition) and thins the rest.
    void SortOut(int CutYposition);
    // Finishes every open polyline, draws all finished ones and empties the lists.
    void AllOut();
    // Draws the polylines finished since the last call and all open ones (a progress view).
    void monitor(QPainter& Mcanvas);

    int openCount() const { return open_; }
    const std::vector<QPolygon>& finished() const { return Wlines; }

private:
    void join(ConnectChain& a, ConnectChain& b);
    void finish(ConnectChain& chain);
    void draw(const QPolygon& polyline);

    int MonitorPt = 0;
    // The open polylines are lines[0, open_); the rest are emptied ones kept
    // with their memory for the next pieces.
    std::vector<ConnectChain> lines;
    int open_ = 0;
    std::vector<QPolygon> Wlines;
    ConnectEndIndex ends_;
    QPainter* Gcanvas = nullptr;
    QPainter* Acanvas = nullptr;
    bool AimageOn = false;
    bool AImageOnly = false;
    bool CrvToLine = false;
};

} // namespace veltar
