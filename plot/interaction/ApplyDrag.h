#pragma once
// Writing a drag into the document: a dragged coordinate, radius or line
// offset becomes the text of a plain number in the point's definition, which
// is compiled again.  These functions change Doc() and the change marks;
// the graph window calls them inside the document controller's edits.

#include "engine/values/Extended.h"

#include <string>

namespace veltar {

class ScaleT;
struct ChangeTracking;

// The text of a dragged world value along an axis: with the axis' display
// precision, or in full when `exact` (polar snapping, Ctrl on offsets).
std::u16string DragValueText(const ScaleT& plane, bool alongX, Extended value, bool exact);

// Writes the free coordinates of point slot (kinds 1..4) as texts and
// recompiles its position; false, changing nothing, when a text does not
// compile.  Marks the point's definition changed.
bool SetPntPosition(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, bool xFree,
                    bool yFree, bool exact);

// A circle's radius becomes the distance from its centre to (wx, wy); a
// horizontal line's offset the vertical, a vertical line's the horizontal
// distance from its point.  False when the slot has no draggable radius.
bool SetPntRadius(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, bool exact);

// Moves every vertex point of connected figure `segno` whose position may be
// written by (dx, dy) world units.  False when none moved.
bool MoveFigure(ScaleT& plane, ChangeTracking& marks, int segno, Extended dx, Extended dy);

} // namespace veltar
