#pragma once
// Drawing what moving points leave: the sampled curves of the curve-kind
// points, and the trace pieces of points that moved between two drawings.

#include "document/ColorSet.h"
#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>

namespace veltar {

class ScaleT;

// Draws every curve-kind point's samples (the curve, its interior for filled
// figure types, a sequence's marks) and notes in the current colour set
// which of them went to the afterimage canvas.
void DrawLocusEquation(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets);

// Draws, for every visible point that moved and has a trace width, the piece
// from its position in `before` to that in `after` on the afterimage canvas,
// and on the graph canvas too unless afterimages are being replayed.
void DrawLocus(ScaleT& plane, QPainter& graph, QPainter& afterimage, const TPntValue& before,
               const TPntValue& after);

} // namespace veltar
