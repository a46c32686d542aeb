#pragma once
// The object stages of a drawing in their fixed order, shared by the screen
// (ScaleT::DrawGraph) and the vector picture (GetMetaData): connected
// figures, traces of moving points, curve-kind points, y = f(x) graphs,
// points.  Implicit functions, point marks on top and overlays follow in
// each caller, since the screen keeps them on layers of their own.

#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>

namespace veltar {

class ScaleT;

enum class DrawingPass {
    // A drawing on screen: graph rows and curve samples are recomputed where
    // the change marks ask for it.
    Screen,
    // A picture drawn again at a higher resolution: the values of the last
    // screen drawing are used as they are.
    Picture,
};

void DrawObjectStages(ScaleT& plane, QPainter& graph, QPainter& afterimage, DrawingPass pass,
                      CanvasTargets targets = CanvasTargets::GraphAndFlaggedAfterimages);

} // namespace veltar
