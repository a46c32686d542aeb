#pragma once
// The curve F(x, y) = 0 of a relation of degree at most 2 (a conic), drawn
// from the closed formula with the polyline writer: per column F is
// A y^2 + B y + C, and the branches y = (-B +- sqrt(B^2 - 4AC)) / 2A are
// joined where the discriminant changes sign (vertical tangents).

#include "engine/compiler/Expression.h"

#include <QPainter>

namespace veltar {

class ScaleT;
struct PixelWorld;

// The pens of both canvases are set by the caller.
void DrawConicCurve(ScaleT& plane, const TVeltarfunction& F, const PixelWorld& world, QPainter* graph,
                    QPainter* afterimage, bool aiOn, bool aiOnly);

} // namespace veltar
