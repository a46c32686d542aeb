#pragma once
// The free pen's strokes over the graph: up to 10000 pen points in world
// coordinates with their colour and width numbers, resampled along each
// finished stroke and drawn over layer 0 (and into exported pictures) as
// filled circles.  Colour numbers 1, 3, 5, 7 draw opaque ink; 0, 2, 4, 6 a
// see-through marker that colours every other pixel of a checkerboard.
// The strokes are not part of the document.

#include "engine/values/Extended.h"

#include <QColor>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace veltar {

class ScaleT;

struct TPenPoint {
    Extended x = 0, y = 0; // world
    std::uint8_t colorno = 1;
    std::uint8_t width = 1;
};

inline constexpr int kMaxPenPoints = 10000;
inline constexpr int kPenColours = 8;

// The colour of a pen colour number 0..7.
QColor PenColour(int colorno);

class TfreePen {
public:
    void init();
    bool empty() const { return points_.empty(); }
    int lastPointNo() const { return int(points_.size()); }
    const std::vector<TPenPoint>& points() const { return points_; }
    // Index (0-based) of the first point of the stroke being drawn.
    int drawOnIndex() const { return drawOn_; }

    // Appends a pen point; ignored beyond kMaxPenPoints.
    void add(Extended x1, Extended y1, std::uint8_t colorno1, std::uint8_t width1);
    // Removes the points inside the view rectangle (x1, y1)-(x2, y2), borders
    // included, corners in any order.
    void remove(const ScaleT& plane, int x1, int y1, int x2, int y2);
    // Resamples the current stroke: between consecutive points a and b a point
    // every (2 × a's width number) div 3 pixels (3 when that is 0) along the
    // x axis' scale; the next stroke starts after it.
    void Interpolate(const ScaleT& plane);

    void DrawPoint(ScaleT& plane, QPainter& canvas, int index) const;
    void DrawLast(ScaleT& plane, QPainter& canvas) const;
    void DrawAll(ScaleT& plane, QPainter& canvas) const;

private:
    std::vector<TPenPoint> points_;
    int drawOn_ = 0;
};

} // namespace veltar
