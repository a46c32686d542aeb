/*
 * Geometry for the graph window and panel pair. InitialPlacement centres both windows on a
 * monitor. PlaceFromPanel reduces a panel the user has moved to a side, a gap and a drop, and
 * PanelPosition turns that back into a corner beside the graph window. KeepInside clamps the graph
 * window vertically.
 */
#include "ui/panel/WindowPair.h"

#include <algorithm>
#include <cstdlib>

namespace veltar {

PairRects InitialPlacement(QRect monitor, QRect graph, int panelWidth, bool graphIsLeft) {
    const int pairWidth = std::min(graph.width() + panelWidth, monitor.width());
    // Example: a monitor 1920 wide at x 0, a graph 1200 wide and a panel 400 wide give pairWidth
    // 1600 and left 160, so the panel goes to 1360.
    const int left = monitor.left() + (monitor.width() - pairWidth) / 2;
    PairRects rects;
    rects.graph = QRect(0, monitor.top(), graph.width(), graph.height());
    rects.panel = QRect(0, monitor.top(), panelWidth, graph.height());
    // When the pair is wider than the monitor, the second window overlaps the
    // first rather than leaving the monitor.
    const int right = monitor.left() + monitor.width();
    if (graphIsLeft) {
        rects.graph.moveLeft(left);
        rects.panel.moveLeft(std::min(left + graph.width(), right - panelWidth));
    } else {
        rects.panel.moveLeft(left);
        rects.graph.moveLeft(std::min(left + panelWidth, right - graph.width()));
    }
    return rects;
}

PairPlace PlaceFromPanel(QRect graph, QRect panel, int initialWidth, int snap, int dropSnap) {
    PairPlace place;
    // With the graph's right edge at 800 and initialWidth 400, a panel left edge at 700 (-100 >
    // -200) keeps the right side, while one at 500 (-300) takes the left side.
    place.graphIsLeft = panel.left() - graph.left() - graph.width() > -initialWidth / 2;
    place.gap = place.graphIsLeft ? panel.left() - (graph.left() + graph.width())
                                  : graph.left() - (panel.left() + panel.width());
    if (std::abs(place.gap) < snap) place.gap = 0;
    place.drop = panel.top() - graph.top();
    if (place.drop < dropSnap) place.drop = 0;
    return place;
}

QPoint PanelPosition(QRect graph, int panelWidth, const PairPlace& place) {
    const int left =
        place.graphIsLeft ? graph.left() + graph.width() + place.gap : graph.left() - place.gap - panelWidth;
    return {left, graph.top() + place.drop};
}

QRect KeepInside(QRect graph, QRect workArea, int margin) {
    QRect kept = graph;
    if (kept.bottom() > workArea.bottom() - margin) kept.moveBottom(workArea.bottom() - margin);
    if (kept.top() < workArea.top()) kept.moveTop(workArea.top());
    return kept;
}

} // namespace veltar
