#pragma once
// Ellipses and elliptic arcs on extended view coordinates, drawn with the
// painter's current pen (outline) and brush (interior).  An ellipse whose
// extent exceeds 12000 view units on screen is not handed to the canvas
// whole: only the parts that lie in the drawing area are built, from the
// points where the ellipse crosses the area's border, so that circles of any
// size draw exactly and fast.  Exported pictures (ResolutionFactor > 1) use
// the canvas operations directly.
//
// Angles follow the canvas convention: an arc runs anticlockwise on screen
// from the ray through the start point to the ray through the end point
// (the whole ellipse when the two rays coincide).  A white or clear pen draws
// no outline.

#include "engine/values/Extended.h"

#include <QPainter>

namespace veltar {

class ScaleT;

// arctype of arc1.
inline constexpr int kArcOnly = 0;
inline constexpr int kArcPie = 1;
inline constexpr int kArcChord = 2;

// The ellipse inscribed in the box (x1, y1)-(x2, y2).
void ellipse1(const ScaleT& plane, QPainter& canvas, Extended x1, Extended y1, Extended x2, Extended y2);
// The arc of that ellipse from the ray through (x3, y3) to the ray through
// (x4, y4): arctype 1 a pie (sector), 2 a chord (segment), otherwise the arc.
void arc1(const ScaleT& plane, QPainter& canvas, Extended x1, Extended y1, Extended x2, Extended y2,
          Extended x3, Extended y3, Extended x4, Extended y4, int arctype);

} // namespace veltar
