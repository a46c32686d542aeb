#pragma once
// TVPolyLine: the buffered polyline writer that y = f(x) graphs, implicit
// functions and loci use to send long polylines to the graph and afterimage
// canvases in one call per unbroken piece.

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace veltar {

class TVPolyLine {
public:
    static constexpr int kCapacity = 5000;

    void Init(QPainter* graph, QPainter* afterimage, bool aiOn, bool aiOnly, int drawMode, int figType,
              int x0, int y0);
    void Lineto(int px, int py);
    void Moveto(int px, int py);
    void SendData();

    int LPt() const { return int(points_.size()); }

private:
    void drawFull(QPainter& canvas);

    QPainter* GImagecanvas = nullptr;
    QPainter* AImagecanvas = nullptr;
    QPolygon points_;
    bool AIOn = false;
    bool AIonly = false;
    int DrawMode = 1; // bit 1 outline, bit 2 fill
    int FigType = 0;  // 0 open, 1 to (xo, yo), 2 down to y = yo, 3 across to x = xo
    int xo = 0, yo = 0;
};

// The shared writer (one drawing at a time uses it).
TVPolyLine& PolyLineWriter();

// The thinning of export drawings: drops points that add less than half a
// pixel of the export resolution to the outline.
QPolygon ThinForExport(const QPolygon& points, int resolutionFactor);

// ThinForExport's rule over the n >= 2 points at(0) .. at(n - 1): calls
// keep(point) for every point kept, in order (the first and the last always).
// A point is read before any point after it is kept, so the kept points may
// overwrite the ones read.
template <typename At, typename Keep> void ThinPoints(int n, int resolutionFactor, At at, Keep keep) {
    QPoint last = at(0);
    keep(last);
    QPoint candidate = at(1);
    for (int i = 2; i < n; ++i) {
        const QPoint c = at(i);
        const double ux = last.x() - candidate.x(), uy = last.y() - candidate.y();
        const double vx = c.x() - candidate.x(), vy = c.y() - candidate.y();
        const double cross = std::abs(ux * vy - vx * uy);
        const double dot = ux * vx + uy * vy;
        if (2 * cross >= resolutionFactor + 1e-7 || dot > -1e-7 || cross > std::abs(dot) - 1e-7) {
            keep(candidate);
            last = candidate;
        }
        candidate = c;
    }
    keep(candidate);
}

} // namespace veltar
