#pragma once
// Which canvases a drawing of the objects writes to.

namespace veltar {

enum class CanvasTargets {
    // The graph canvas, and the afterimage canvas for the objects whose
    // afterimage flags are set (a live drawing).
    GraphAndFlaggedAfterimages,
    // Only the afterimage canvas, for the objects whose afterimage flags are
    // set (replaying a stored frame).
    FlaggedAfterimagesOnly,
    // Only the afterimage canvas, every object (freezing the picture into
    // afterimages, replaying a frame's graphs and implicit functions).
    EveryObjectAsAfterimage,
};

// Nothing goes to the graph canvas.
constexpr bool AfterimageOnly(CanvasTargets targets) {
    return targets != CanvasTargets::GraphAndFlaggedAfterimages;
}
// Every object counts as having its afterimage flags set.
constexpr bool EveryObjectAfterimage(CanvasTargets targets) {
    return targets == CanvasTargets::EveryObjectAsAfterimage;
}

} // namespace veltar
