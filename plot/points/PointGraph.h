#pragma once
// Drawing the points: marks, circles, horizontal and vertical lines and
// strips with their interiors, the draggable highlight, the afterimage copies
// in lightened colours, and the captions.

#include "document/ColorSet.h"
#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>

namespace veltar {

class ScaleT;

// Draws every visible, defined point of `values` (slot order) on the canvases
// `targets` names: the afterimage canvas takes the points whose afterimage
// flags are set (every point with EveryObjectAsAfterimage) in colours
// lightened by AfterImageColorNo / 4.
void DrawPntGraph(ScaleT& plane, QPainter& graph, QPainter& afterimage, const TPntValue& values,
                  CanvasTargets targets);
// A point mark: a circle of `radius` around `at`, filled with the colour or
// hollow (white inside); the highlighted form adds a light ring.  Nothing
// in white.
void DrawPointMark(QPainter& canvas, QPointF at, double radius, bool filled, std::int32_t colour,
                   bool highlighted);
// The hollow marks once more, opaque white inside, on top of everything
// (after the implicit functions' layer): hollow points stay white inside.
void DrawPntGraph2(ScaleT& plane, QPainter& canvas);

} // namespace veltar
