#pragma once
// The steps of the drawing pipeline that later parts of the program provide:
// afterimages, the axes picture, points, figures, loci, implicit functions,
// the integral overlay, scripts, the background, the windows' refreshes.
// Each is called at its fixed place in SetScales/DrawGraph; an empty hook
// means that part draws nothing yet.

#include <QPainter>

#include <functional>

namespace veltar {

class ScaleT;

struct PipelineHooks {
    // Afterimages: store the current frame; replay the store onto a canvas.
    std::function<void(ScaleT&)> recordAfterimage;
    std::function<void(ScaleT&, QPainter&)> replayAfterimages;
    std::function<bool(const ScaleT&)> afterimagesEmpty;
    // The axes, grid, scale numbers and axis names.
    std::function<void(ScaleT&, QPainter&)> drawAxes;
    // Parameters read from the data panel; scripts bound to changed names.
    std::function<void(ScaleT&)> readParameters;
    std::function<void(ScaleT&)> runTriggeredScripts;
    // Parameters defined by expressions and points, in dependency order.
    std::function<void(ScaleT&)> computeParametersAndPoints;
    std::function<void(ScaleT&)> refreshPointAfterimageFlags;
    // Drawing steps on the graph and afterimage canvases.
    std::function<void(ScaleT&, QPainter& graph, QPainter& afterimage)> drawFigures;
    std::function<void(ScaleT&, QPainter& graph, QPainter& afterimage)> drawLoci;
    std::function<void(ScaleT&, bool rewriteOnly)> computeLoci;
    std::function<void(ScaleT&, QPainter& graph, QPainter& afterimage)> drawLocusEquations;
    std::function<void(ScaleT&, QPainter& graph, QPainter& afterimage)> drawPoints;
    std::function<void(ScaleT&, QPainter& layer0)> drawPointMarksOnTop;
    std::function<void(ScaleT&, QPainter& afterimage)> drawImplicitFunctions;
    // The implicit functions computed straight onto a canvas (vector pictures).
    std::function<void(ScaleT&, QPainter& canvas)> drawImplicitFunctionsOnto;
    std::function<void(ScaleT&)> evaluateIntervalEnds;
    std::function<void(ScaleT&, QPainter& layer0)> drawIntervalLines;
    std::function<void(ScaleT&)> refreshPanels;
    std::function<void(ScaleT&, QPainter& layer0)> drawBackground;
    // The stickers shown on the graph (not docked in the data panel), drawn
    // onto pictures of the graph: the raster copy and the vector picture.
    std::function<void(ScaleT&, QPainter& canvas)> drawStickers;
    std::function<void(ScaleT&)> takeMovieFrame;
    std::function<void(ScaleT&)> clearParameterMarks;
    // True while a script runs (a drawing request from a script is honoured
    // even while a drawing runs) and while a file is being loaded.
    std::function<bool()> scriptRunning;
    std::function<bool()> loadingFile;
    // True while the mouse is held down in a drag that has already begun.
    std::function<bool()> dragging;
};

} // namespace veltar
