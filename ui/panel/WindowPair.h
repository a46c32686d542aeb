#pragma once
// The graph window and the data panel as a pair, without widgets: where the
// two go at the first start, and how the panel keeps its place beside the
// graph window when either is moved.  All rectangles are the windows' outer
// (frame) rectangles in screen pixels.

#include <QRect>

namespace veltar {

struct PairPlace {
    bool graphIsLeft = true; // the graph window on the left of the panel
    int gap = 0;             // horizontal gap on the panel's side; 0 = touching
    int drop = 0;            // the panel's top below the graph window's top, >= 0
};

struct PairRects {
    QRect graph;
    QRect panel;
};

// The first placement: both at the top of `monitor`, the pair (at most the
// monitor's width) centred on it, graph first when `graphIsLeft`; the panel
// `panelWidth` wide and as high as the graph window.  A pair wider than the
// monitor keeps the second window on the monitor, over the first.
PairRects InitialPlacement(QRect monitor, QRect graph, int panelWidth, bool graphIsLeft);

// The place the user gave the panel by moving it: the side from where its
// left edge lies (more than half `initialWidth` left of the graph window's
// right edge means the left side), gaps below `snap` (100 scaled pixels)
// and drops below `dropSnap` (50 scaled pixels) or negative become 0.
PairPlace PlaceFromPanel(QRect graph, QRect panel, int initialWidth, int snap, int dropSnap);

// The panel's top left corner beside `graph` for `place`.
QPoint PanelPosition(QRect graph, int panelWidth, const PairPlace& place);

// The graph window kept vertically inside the monitor's work area: its top
// not above it, its bottom not below it less `margin`.
QRect KeepInside(QRect graph, QRect workArea, int margin);

} // namespace veltar
