#pragma once
// A line with a filled arrow head, in the canvas pen's colour and width:
// the axes (ratio 2.75) and arrow figures (ratio 3) share it.

#include <QPainter>
#include <QPoint>

namespace veltar {

// The shaft from p0 towards p1 and a head with a notched back whose tip is
// p1; the head is about 0.6 label font heights plus three pen widths long
// (at most 3/4 of the line) and 2 × length / ratio wide.  View coordinates.
// Nothing is drawn when p0 = p1.  The pen is left as it was; the brush is
// cleared.
void DrawArrow(QPainter& canvas, QPoint p0, QPoint p1, double ratio);

} // namespace veltar
