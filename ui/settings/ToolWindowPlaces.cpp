/*
 * Keeps the tool windows' last places for the run in a function-local static, and fits a frame
 * inside the available area of a screen.
 */
#include "ui/settings/ToolWindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace veltar {

ToolWindowPlaces& RememberedToolWindows() {
    static ToolWindowPlaces places;
    return places;
}

QRect KeptOnScreen(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return frame;
    const QRect area = screen->availableGeometry();
    QRect kept = frame;
    // The frame shrinks to fit first, so each clamp's upper bound is never below its lower one;
    // for example, in an area spanning x 0 to 1919, a 500-wide frame at x 1800 moves to x 1420.
    kept.setSize(kept.size().boundedTo(area.size()));
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() - kept.height() + 1));
    // With no screen at all, the frame is returned unchanged.
    return kept;
}

} // namespace veltar
