#pragma once
// TVPolyLine: the buffered polyline writer that y = f(x) graphs, implicit
// functions and loci use to send long polylines to the graph and afterimage
// canvases in one call per unbroken piece.

#include <QPainter>
#include <QPolygon>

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

} // namespace veltar
