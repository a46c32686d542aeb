/*
 * Draws connected figures, traces of moving points, curve-kind points, y = f(x) graphs and points
 * in that fixed order onto the graph and afterimage painters.
 */
#include "plot/pipeline/DrawingStages.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/figures/FigureList.h"
#include "plot/graphs/LocusDrawing.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/PointGraph.h"

namespace veltar {

void DrawObjectStages(ScaleT& plane, QPainter& graph, QPainter& afterimage, DrawingPass pass,
                      CanvasTargets targets) {
    const ChangeTracking& changes = plane.changes;
    // The figure drawer takes the current point values before it draws.
    Segments().SetPvalue(Doc().PntValue);
    Segments().ShowAll(plane, graph, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    // Traces run from the values before the last recomputation to the current ones.
    DrawLocus(plane, graph, afterimage, plane.PreviousPointValues, Doc().PntValue);
    if (pass == DrawingPass::Screen) {
        // Only a screen pass recomputes graph rows and locus samples; only an area change asks the
        // locus step for its rewrite-only mode.
        if (changes.ObjectsChanged || changes.AreaChanged) GetYfxvalue(plane);
        if (changes.ObjectsChanged || changes.AreaChanged || changes.VisibilityChanged)
            getLocusValue(plane, changes.AreaChanged && !changes.ObjectsChanged);
    }
    DrawLocusEquation(plane, graph, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    // Only the y = f(x) graphs follow the caller's targets.
    DrawYfxGraph(plane, graph, afterimage, targets);
    DrawPntGraph(plane, graph, afterimage, Doc().PntValue, CanvasTargets::GraphAndFlaggedAfterimages);
}

} // namespace veltar
