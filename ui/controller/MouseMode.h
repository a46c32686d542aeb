#pragma once
// The graph window's mouse modes (`Zmode`).  The graph window sets the mode
// through the document controller; the data panel follows it (it is disabled
// while vertices are picked or points plotted).

namespace veltar {

enum class MouseMode {
    Normal = 0,       // hover, drag objects, pan
    Zoom = 1,         // zoom and move with the frame handles
    BuildFigure = 4,  // clicks pick or create the vertices of a new connected figure
    PickVertices = 5, // the figure dialog picks vertices of an existing figure
    Pen = 6,          // freehand drawing and erasing
    PlotPoints = 7,   // clicks place new points
};

// The data panel accepts no input in these modes.
constexpr bool PanelDisabledIn(MouseMode mode) {
    return mode == MouseMode::BuildFigure || mode == MouseMode::PickVertices || mode == MouseMode::PlotPoints;
}

} // namespace veltar
