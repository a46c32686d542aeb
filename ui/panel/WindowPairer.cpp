/*
 * Applies the WindowPair geometry to two live windows. An event filter on both follows each move
 * or resize of the graph window with the panel, and when the user moves the active panel it
 * recomputes the place from the panel's frame. placing_ is set around every move made here, so
 * that these moves are not taken for the user's.
 */
#include "ui/panel/WindowPairer.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace veltar {

namespace {

// Pixels scaled by the screen's resolution (96 dpi is 1).
int Scaled(const QWidget& window, int pixels) {
    // The logical dpi over 96, never below 1: at 144 dpi a 100-pixel snap becomes 150.
    const double scale = window.screen() ? std::max(1.0, window.screen()->logicalDotsPerInch() / 96.0) : 1.0;
    return int(std::lround(pixels * scale));
}

} // namespace

WindowPairer::WindowPairer(QWidget& graph, QWidget& panel, int initialPanelWidth)
    : QObject(&panel), graph_(graph), panel_(panel), initialWidth_(initialPanelWidth) {
    graph_.installEventFilter(this);
    panel_.installEventFilter(this);
}

void WindowPairer::placeInitially() {
    const QScreen* screen = graph_.screen();
    if (!screen) return;
    const QRect frame = graph_.frameGeometry();
    // The frame's extra size is subtracted before the resize, because resize sets the inner size
    // while the placement rectangles are frame rectangles.
    const QSize border = frame.size() - graph_.geometry().size();
    const PairRects rects =
        InitialPlacement(screen->availableGeometry(), frame, initialWidth_, place_.graphIsLeft);
    placing_ = true;
    graph_.move(rects.graph.topLeft());
    panel_.resize(rects.panel.size() - border);
    panel_.move(rects.panel.topLeft());
    placing_ = false;
}

void WindowPairer::setPlace(const PairPlace& place) {
    place_ = place;
    followGraph();
}

void WindowPairer::followGraph() {
    if (!panel_.isVisible()) return;
    placing_ = true;
    panel_.move(PanelPosition(graph_.frameGeometry(), panel_.frameGeometry().width(), place_));
    placing_ = false;
}

void WindowPairer::panelMoved() {
    place_ = PlaceFromPanel(graph_.frameGeometry(), panel_.frameGeometry(), initialWidth_,
                            Scaled(panel_, 100), Scaled(panel_, 50));
    followGraph();
}

bool WindowPairer::eventFilter(QObject* watched, QEvent* event) {
    const bool graphChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (graphChanged && watched == &graph_ && !placing_) followGraph();
    if (event->type() == QEvent::Move && !placing_) {
        if (watched == &graph_)
            return false;
        else if (watched == &panel_ && panel_.isActiveWindow())
            panelMoved();
    }
    return false;
}

} // namespace veltar
