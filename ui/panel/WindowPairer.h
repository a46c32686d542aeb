#pragma once
// Keeps the data panel beside the graph window: the first placement on the
// graph window's monitor and, where the window system lets a program place
// its windows (X11), the panel following every move of the graph window and
// keeping the place the user gives it.  Where windows cannot be placed
// (Wayland), the moves simply have no effect.

#include "ui/panel/WindowPair.h"

#include <QObject>

class QWidget;

namespace veltar {

class WindowPairer : public QObject {
    Q_OBJECT

public:
    WindowPairer(QWidget& graph, QWidget& panel, int initialPanelWidth);

    // SetinitPosition: both windows to the top of the graph window's monitor,
    // side by side and centred, the panel as high as the graph window.
    void placeInitially();
    const PairPlace& place() const { return place_; }
    void setPlace(const PairPlace& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followGraph();
    void panelMoved();

    QWidget& graph_;
    QWidget& panel_;
    int initialWidth_;
    PairPlace place_;
    bool placing_ = false;
};

} // namespace veltar
