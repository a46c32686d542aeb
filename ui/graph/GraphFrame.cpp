/*
 * Lays out the graph window's client area from three widgets made elsewhere, which it adopts as
 * children. layoutChildren runs on each resize and each auto-hide switch. It places the palette at
 * the top and the status bar at the bottom, with the paint box between them, or under them when
 * auto-hide is on. mouseAt toggles both overlays from the cursor's height, and shown_ records
 * their state so repeated moves within one band do nothing.
 */
#include "ui/graph/GraphFrame.h"

#include "ui/CaptureHiding.h"
#include "ui/graph/ToolPalette.h"

#include <QStatusBar>

namespace veltar {

GraphFrame::GraphFrame(ToolPalette& palette, QWidget& paintBox, QStatusBar& status, QWidget* parent)
    : QWidget(parent), palette_(palette), paintBox_(paintBox), status_(status) {
    palette_.setParent(this);
    paintBox_.setParent(this);
    status_.setParent(this);
    status_.setSizeGripEnabled(false);
}

int GraphFrame::chromeHeight() const {
    return palette_.sizeHint().height() + status_.sizeHint().height();
}

QSize GraphFrame::minimumSizeHint() const {
    // With auto-hide on, the overlays lie over the box and add no height.
    return paintBox_.minimumSize() + QSize(0, autoHide_ ? 0 : chromeHeight());
}

QSize GraphFrame::sizeHint() const {
    return paintBox_.size() + QSize(0, autoHide_ ? 0 : chromeHeight());
}

void GraphFrame::setAutoHide(bool on) {
    autoHide_ = on;
    SetHiddenWhenCaptured(palette_, on);
    SetHiddenWhenCaptured(status_, on);
    // Switching auto-hide in either direction shows the overlays again.
    shown_ = true;
    layoutChildren();
}

void GraphFrame::mouseAt(int y) {
    if (!autoHide_) return;
    // With kShowBandPixels at 10, y = 5 shows the overlays and y = 10 hides them.
    const bool show = y < kShowBandPixels;
    if (show == shown_) return;
    shown_ = show;
    palette_.setVisible(show);
    status_.setVisible(show);
    if (show) {
        palette_.raise();
        status_.raise();
    }
}

void GraphFrame::resizeEvent(QResizeEvent*) {
    layoutChildren();
}

void GraphFrame::layoutChildren() {
    // The palette takes its wide arrangement only when the frame is at least its sharedWidth.
    palette_.arrange(width() >= palette_.sharedWidth());
    const int top = palette_.sizeHint().height(), bottom = status_.sizeHint().height();
    palette_.setGeometry(0, 0, width(), top);
    status_.setGeometry(0, height() - bottom, width(), bottom);
    if (autoHide_)
        paintBox_.setGeometry(0, 0, width(), height());
    else
        paintBox_.setGeometry(0, top, width(), height() - top - bottom);
    palette_.setVisible(shown_);
    status_.setVisible(shown_);
    // Raising keeps the palette and status bar above the paint box when they overlap it in
    // auto-hide mode.
    palette_.raise();
    status_.raise();
}

} // namespace veltar
