#pragma once
// The size of the graph window's drawing area and how its world ranges
// follow a change of that size.

#include "document/ProjectFile.h"

#include <QSize>

namespace veltar {

class ScaleT;

// Limits of the drawing area (x.VHigh, y.VHigh) in the graph window, pixels.
inline constexpr QSize kMinimumAreaSize(380, 380);
inline constexpr QSize kMaximumAreaSize(kMaxAreaWidth, kMaxAreaHeight);

// `size` clamped into kMinimumAreaSize..kMaximumAreaSize.
QSize ClampedAreaSize(QSize size);

// The paint box shows the view range 0..VHigh inclusive of each axis, that is
// the whole layer: it is one pixel wider and higher than the drawing area.
inline QSize BoxSizeOfArea(QSize area) {
    return area + QSize(1, 1);
}
// The drawing area shown by a paint box of `box` pixels, within the limits.
inline QSize AreaSizeOfBox(QSize box) {
    return ClampedAreaSize(box - QSize(1, 1));
}

// Gives the plane a drawing area of `area` pixels (the layers are created
// anew) and sets its world ranges: with `areaFixed` the ranges stay and the
// picture stretches; otherwise each axis keeps its centre and its scale (its
// half range grows with its size) and its tick density NUmberR grows by the
// same ratio, revised into its allowed range.  Nothing is drawn.  Returns
// false, changing nothing, when the plane already has that size.
bool ResizeDrawingArea(ScaleT& plane, QSize area, bool areaFixed);

} // namespace veltar
