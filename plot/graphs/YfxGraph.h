#pragma once
// y = f(x) graphs: sampled once per pixel column as whole rows, repaired at
// the ends of their domain, and drawn as polylines broken where the row
// evaluator marked jumps or where the slope test finds a pole.

#include "engine/compiler/Expression.h"
#include "engine/values/Row.h"
#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>

namespace veltar {

class ScaleT;

// Brings every stored row of y1..y20 up to date (resampling those whose name changed).
void GetYfxvalue(ScaleT& plane);
// Moves the domain ends of one row to the exact end points in the nearest columns.
void YfxHosei(ScaleT& plane, const TVeltarfunction& func, TAValue& row);
// Draws one sampled row (with its break marks) as a graph in the DrawMode
// option's style; the caller sets the pens of both canvases.  pixelWidth is
// the line width in screen pixels (it sizes the dots of the plot style).
void DrawYfxRow(ScaleT& plane, const TAValue& row, const TAContinue& marks, QPainter& graph,
                QPainter& afterimage, bool aiOn, bool aiOnly, int pixelWidth);
// Draws all visible graphs; with AimageOnly only onto the afterimage canvas.
void DrawYfxGraph(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets);

} // namespace veltar
