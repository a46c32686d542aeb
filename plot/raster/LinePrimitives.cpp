#include "plot/raster/LinePrimitives.h"

#include "document/Document.h"
#include "document/Palette.h"
#include "engine/values/Numeric.h"
#include "plot/raster/RasterStroke.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

bool IsWhite(const QColor& c) {
    return BgrOf(c) == kWhiteBgr;
}

bool Monochrome() {
    return Palette() == kMonochromePalette;
}

// Saves pen and brush and restores them when it goes.
class PenGuard {
public:
    explicit PenGuard(QPainter& painter) : painter_(painter), pen_(painter.pen()), brush_(painter.brush()) {}
    ~PenGuard() {
        painter_.setPen(pen_);
        painter_.setBrush(brush_);
    }

private:
    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
};

// Curves sampled per pixel turn by tiny angles at every vertex, where the
// kind of join makes no visible difference.
constexpr int kCurvePoints = 16;

// Drawing a pixel twice gives the same result: opaque colour in copy or
// mask mode on a raster layer, without antialiasing.
bool OverdrawIsHarmless(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || painter.testRenderHint(QPainter::Antialiasing))
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    const bool idempotent = mode == QPainter::CompositionMode_SourceOver ||
                            mode == QPainter::CompositionMode_Source ||
                            mode == QPainter::RasterOp_SourceAndDestination;
    return idempotent && painter.pen().style() == Qt::SolidLine && painter.pen().color().alpha() == 255;
}

// The layer itself when the painter draws on an RGB32 image without a
// transformation and clips (if at all) to one rectangle: its pixels can then
// be written directly.
QImage* DirectLayer(QPainter& painter) {
    auto* image = static_cast<QImage*>(painter.device());
    if (image->format() != QImage::Format_RGB32 || !painter.deviceTransform().isIdentity()) return nullptr;
    if (painter.hasClipping() && painter.clipRegion().rectCount() > 1) return nullptr;
    return image;
}

// A long polyline on a raster layer stroked as separate pieces: the inner
// pieces with square ends, which overlap at every vertex and so cover the
// joins, the two outer pieces with the polyline's own ends.  The raster
// engine fills such pieces directly, while the joined outline of a polyline
// of a thousand points costs it ten to fifty times as much.
void StrokeAsPieces(QPainter& painter, const QPolygon& points) {
    const QPen ends = painter.pen();
    const qsizetype last = points.size() - 1;
    painter.drawLine(points[0], points[1]);
    painter.drawLine(points[last - 1], points[last]);
    QVector<QLine> pieces;
    pieces.reserve(last);
    for (qsizetype i = 1; i + 1 < last; ++i)
        if (points[i] != points[i + 1]) pieces.append(QLine(points[i], points[i + 1]));
    // One pixel wide pieces are already drawn by the painter's fast line
    // stroker, which the bands would not match pixel for pixel.
    auto* layer = ends.widthF() >= 2 ? DirectLayer(painter) : nullptr;
    if (layer) {
        const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : layer->rect();
        const PixelMode mode = painter.compositionMode() == QPainter::RasterOp_SourceAndDestination
                                   ? PixelMode::Mask
                                   : PixelMode::Copy;
        FillPieces(*layer, clip, pieces, ends.widthF(), ends.color().rgb(), mode);
        return;
    }
    QPen inner = ends;
    inner.setCapStyle(Qt::SquareCap);
    painter.setPen(inner);
    painter.drawLines(pieces);
    painter.setPen(ends);
}

} // namespace

QColor ColourOf(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::int32_t BgrOf(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::int32_t LightenColour(std::int32_t bgr, double k) {
    k = std::clamp(std::round(k * 32) / 32, 0.0, 1.0);
    std::int32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int c = (bgr >> shift) & 0xFF;
        out |= std::clamp(int(RoundHalfUp(k * 255 + (1 - k) * c)), 0, 255) << shift;
    }
    return out;
}

std::int32_t AfterimageColour(std::int32_t bgr) {
    return LightenColour(bgr, TheDocument().options.AfterImageColorNo / 4.0);
}

std::int32_t DisplayColour(std::int32_t bgr) {
    return Monochrome() ? MonochromeColour(bgr) : bgr;
}

Qt::PenStyle LineStyleToPen(int lineStyle) {
    switch (lineStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

void SetMaskMode(QPainter& painter) {
    // Vector devices ignore raster operations: later shapes simply cover earlier ones.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

bool PrepareGeoPen(QPainter& painter, bool flatEnds) {
    QPen pen = painter.pen();
    if (IsWhite(pen.color())) return false;
    pen.setCosmetic(false);
    pen.setWidthF(std::max(1.0, pen.widthF()));
    pen.setCapStyle(flatEnds ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(flatEnds ? Qt::MiterJoin : Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    return true;
}

void GeoPolyline(QPainter& painter, const QPolygon& points, bool flatEnds) {
    if (painter.pen().style() == Qt::NoPen || IsWhite(painter.pen().color()) || points.size() < 2) return;
    PenGuard guard(painter);
    if (!PrepareGeoPen(painter, flatEnds)) return;
    if (points.size() > kCurvePoints) {
        if (OverdrawIsHarmless(painter)) return StrokeAsPieces(painter, points);
        QPen pen = painter.pen();
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
    }
    if (points.size() == 2)
        painter.drawLine(points[0], points[1]); // no join: the engine's direct line fill
    else
        painter.drawPolyline(points);
}

void GeoPolylineCap(QPainter& painter, const QPolygon& points) {
    GeoPolyline(painter, points, TheDocument().options.CapStyle == 1);
}

void GeoEllipse(QPainter& painter, int x1, int y1, bool flatEnds, int x2, int y2) {
    if (painter.pen().style() == Qt::NoPen || IsWhite(painter.pen().color())) return;
    PenGuard guard(painter);
    if (PrepareGeoPen(painter, flatEnds)) painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void GeoPolygon(QPainter& painter, const QPolygon& points) {
    const QBrush brush = painter.brush();
    const bool filled =
        brush.style() != Qt::NoBrush && (!IsWhite(brush.color()) || brush.style() == Qt::TexturePattern);
    if (filled) {
        PenGuard guard(painter);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(points);
    }
    const QPen pen = painter.pen();
    if (pen.widthF() != 0 || !IsWhite(pen.color())) {
        QPolygon closed = points;
        if (!closed.isEmpty()) closed << closed.front();
        GeoPolyline(painter, closed, false);
    }
}

} // namespace veltar
