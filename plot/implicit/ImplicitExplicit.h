#pragma once
// A relation solved for y (y + terms free of y compared with something free
// of y): the curve y = -F(x, 0) is sampled as one row and drawn like a
// y = f(x) graph; its region is marked column by column.

#include <QPainter>

#include <cstdint>

namespace veltar {

class ScaleT;
struct ImplicitRelation;
struct TPlotPixels;

// The pens of both canvases are set by the caller; pixels may be null when
// no region is wanted.
void DrawExplicitRelation(ScaleT& plane, const ImplicitRelation& relation, QPainter& graph,
                          QPainter& afterimage, bool aiOn, bool aiOnly, int pixelWidth, TPlotPixels* pixels,
                          std::uint16_t plotbit);

} // namespace veltar
