#pragma once
// The line primitives every drawing shares.  They draw with a geometric pen
// so that wide lines keep their dashes and ends, and draw nothing with a
// white or clear pen (white is "nothing" in this program: on the layers it
// would not show through the AND raster operation, and vector output has no
// raster operations at all).

#include <QColor>
#include <QPainter>
#include <QPolygon>

#include <cstdint>

namespace veltar {

// The colour an object leaves on the afterimage layer: lightened by the
// option AfterImageColorNo / 4.
std::int32_t AfterimageColour(std::int32_t bgr);
// A document colour (0xBBGGRR) as a Qt colour, and back.
QColor ColourOf(std::int32_t bgr);
std::int32_t BgrOf(const QColor& colour);
inline constexpr std::int32_t kWhiteBgr = 0xFFFFFF;

// Each channel c becomes RoundHalfUp(k 255 + (1 - k) c), k rounded to 1/32 and clamped to 0..1.
std::int32_t LightenColour(std::int32_t bgr, double k);
// The colour actually drawn: monochrome output turns colours into black, greys or white.
std::int32_t DisplayColour(std::int32_t bgr);

// Line style number to pen style: 0 clear, 2 dash, 3 dot, 4 dash-dot, any other solid.
Qt::PenStyle LineStyleToPen(int lineStyle);

// The "mask" pen mode: destination AND pen colour, on raster devices only.
void SetMaskMode(QPainter& painter);

// False (draw nothing) when the pen colour is white; otherwise a geometric pen
// of the same colour, style and width max(1, width), flat or round ends, and
// a clear brush.
bool PrepareGeoPen(QPainter& painter, bool flatEnds);
void GeoPolyline(QPainter& painter, const QPolygon& points, bool flatEnds);
// GeoPolyline with the ends of the CapStyle option.
void GeoPolylineCap(QPainter& painter, const QPolygon& points);
void GeoEllipse(QPainter& painter, int x1, int y1, bool flatEnds, int x2, int y2);
// The interior filled with a clear pen (unless the brush is white and has no
// pattern), then the closed outline with round ends.
void GeoPolygon(QPainter& painter, const QPolygon& points);

} // namespace veltar
