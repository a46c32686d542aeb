/*
 * Buffers the points of one polyline piece and draws it on the afterimage and graph canvases when
 * Moveto starts a new piece or SendData is called. Init must come first: it sets the canvases,
 * which of them receive pieces, the outline and fill bits, and how a filled figure is closed.
 * Points beyond kCapacity are dropped without notice.
 */
#include "plot/raster/PolyLineWriter.h"

#include "document/Document.h"
#include "plot/pipeline/PlotState.h"
#include "plot/raster/LinePrimitives.h"

#include <cstdlib>

namespace veltar {

void TVPolyLine::Init(QPainter* graph, QPainter* afterimage, bool aiOn, bool aiOnly, int drawMode,
                      int figType, int x0, int y0) {
    GImagecanvas = graph;
    AImagecanvas = afterimage;
    AIOn = aiOn;
    AIonly = aiOnly;
    DrawMode = drawMode;
    FigType = figType;
    xo = x0;
    yo = y0;
    points_.clear();
    points_.reserve(kCapacity);
}

void TVPolyLine::Lineto(int px, int py) {
    if (points_.size() < kCapacity) points_ << QPoint(px, py);
}

void TVPolyLine::Moveto(int px, int py) {
    SendData();
    Lineto(px, py);
}

void TVPolyLine::SendData() {
    // A lone point draws nothing and is discarded; longer pieces go to the afterimage before the
    // graph.
    if (points_.size() > 1) {
        if (AIOn && AImagecanvas) {
            // With AimgOfArea the afterimage gets the graph's fill and outline; otherwise it gets
            // only the outline.
            if (TheDocument().options.AimgOfArea)
                drawFull(*AImagecanvas);
            else
                GeoPolylineCap(*AImagecanvas, points_);
        }
        if (!AIonly && GImagecanvas) drawFull(*GImagecanvas);
    }
    points_.clear();
}

void TVPolyLine::drawFull(QPainter& canvas) {
    const QBrush brush = canvas.brush();
    const bool fillable = brush.style() == Qt::TexturePattern ||
                          (brush.style() != Qt::NoBrush && BgrOf(brush.color()) != kWhiteBgr);
    if ((DrawMode & 2) && fillable && FigType != 0) {
        QPolygon closed = points_;
        if (FigType == 1) closed << QPoint(xo, yo);
        // For example, points (10,5)..(30,8) with yo = 50 gain (30,50) and (10,50), so the fill
        // reaches down to y = yo.
        if (FigType == 2) closed << QPoint(closed.back().x(), yo) << QPoint(closed.front().x(), yo);
        if (FigType == 3) closed << QPoint(xo, closed.back().y()) << QPoint(xo, closed.front().y());
        const QPen pen = canvas.pen();
        canvas.setPen(Qt::NoPen);
        canvas.drawPolygon(closed);
        canvas.setPen(pen);
    }
    const QPen pen = canvas.pen();
    if ((DrawMode & 1) && BgrOf(pen.color()) != kWhiteBgr && pen.style() != Qt::NoPen) {
        const int factor = Plot().ResolutionFactor;
        // At a factor other than 1, nearly straight points are dropped before stroking.
        GeoPolylineCap(canvas, factor != 1 ? ThinForExport(points_, factor) : points_);
    }
}

QPolygon ThinForExport(const QPolygon& points, int resolutionFactor) {
    // Fewer than four points are returned unchanged.
    if (points.size() < 4) return points;
    QPolygon kept;
    ThinPoints(
        int(points.size()), resolutionFactor, [&](int i) { return points[i]; }, [&](QPoint p) { kept << p; });
    return kept;
}

TVPolyLine& PolyLineWriter() {
    static TVPolyLine writer;
    return writer;
}

} // namespace veltar
