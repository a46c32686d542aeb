#pragma once
// The definite-integral overlay of the graph window: the two interval end
// lines, which the user may drag, and the shading between the integrand graph
// and the x axis or a second graph.  Everything is drawn with XOR on the
// composed layer, so drawing the same thing twice removes it.
//
// The interval is the document's Doc().Interval; its ends are evaluated once
// per drawing (EvaluateIntervalEnds) and read from Svalue and Evalue.

#include "engine/values/Value.h"

#include <QPainter>

#include <functional>

namespace veltar {

class ScaleT;

// What the windows tell the overlay.  Empty functions mean: the integral
// tool is up, the display is not reversed, there is no integral window.
struct IntervalOverlayHost {
    std::function<bool()> toolDown;       // the integral tool button is down
    std::function<bool()> reverseDisplay; // the graph window is shown colour-inverted
    std::function<void()> showIvalue;     // the integral window recomputes its values
};
IntervalOverlayHost& IntervalHost();

// Svalue and Evalue := the interval's end expressions evaluated at x = 0
// (undefined when an expression does not compile).
void EvaluateIntervalEnds();

// The whole overlay, only while the integral tool is down: both end lines,
// then the shading (SetInterval with showY).
void SetVIline(ScaleT& plane, QPainter& imageCanvas, bool showY);
// One end line (the start when startQ), only when that end may be dragged
// (the `visible` flag of Sfunc or Efunc).
void SetIline(ScaleT& plane, QPainter& imageCanvas, bool startQ);
// A vertical XOR line at the end value when it is a defined number: colour
// 0x55AAAA, the pixel width of width number 3, over the full height.
void SetIlinesub(ScaleT& plane, QPainter& imageCanvas, const Tvalue& end);
// The shading, column by column from the integrand to the lower boundary (the
// x axis, or graph SFuncno): light blue where the integrand lies above, light
// red below, exchanged when the interval runs backwards; with AreaQ all
// columns take the first colour.  With showY the integral window refreshes
// first.  Nothing unless both ends are defined and differ, DFuncno is a graph
// other than SFuncno, and the rows of both graphs are up to date.
void SetInterval(ScaleT& plane, QPainter& imageCanvas, bool showY);

} // namespace veltar
