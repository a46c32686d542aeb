#pragma once
// Where the tool windows were when they were last closed in this run, so
// that the next opening shows them there again.  Not stored in the settings.

#include <QRect>

#include <optional>

namespace veltar {

struct ToolWindowPlaces {
    std::optional<QRect> note;      // the note window's frame
    int notePage = 0;               // its active page
    std::optional<QPoint> integral; // the integral window's position
};

ToolWindowPlaces& RememberedToolWindows();

// A window's frame kept inside the available area of the screen under its centre.
QRect KeptOnScreen(const QRect& frame);

} // namespace veltar
