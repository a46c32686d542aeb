#pragma once
// The graph window's client area: the tool palette on top, the paint box,
// the status bar at the bottom.  With auto-hide on, the paint box takes the
// whole client area and the palette and the status bar lie over it, shown
// only while the mouse is near the top edge (within kShowBandPixels) and
// hidden when it moves into the paint box; their showing and hiding then
// never changes the drawing area's size.

#include <QWidget>

class QStatusBar;

namespace veltar {

class ToolPalette;

inline constexpr int kShowBandPixels = 10;

class GraphFrame : public QWidget {
    Q_OBJECT

public:
    GraphFrame(ToolPalette& palette, QWidget& paintBox, QStatusBar& status, QWidget* parent = nullptr);

    void setAutoHide(bool on);
    bool autoHide() const { return autoHide_; }
    // Auto-hide: the mouse moved to `y` pixels below the paint box's top
    // edge; shows the palette and status bar near the top, hides them below.
    void mouseAt(int y);
    bool overlaysShown() const { return shown_; }
    // The height the palette and the status bar take from the paint box.
    int chromeHeight() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();

    ToolPalette& palette_;
    QWidget& paintBox_;
    QStatusBar& status_;
    bool autoHide_ = false;
    bool shown_ = true;
};

} // namespace veltar
