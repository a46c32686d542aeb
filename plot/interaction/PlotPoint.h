#pragma once
// Placing new points with the mouse (plotting mode and the figure dialog).

#include "engine/values/Extended.h"

namespace veltar {

class ScaleT;
struct ChangeTracking;

// The next free point slot, scanning 1..21 cyclically from `start` (from 1
// when `start` is not 1..20); 0 when every slot 1..21 is defined.
int nextpoint(int start);

// Defines point `slot` (1..21) as a plain point at world (wx, wy) written
// with the axes' display precision, or as a copy of point `copyOf` when that
// is 1..22; the default figure style, draggable, label below right.  False
// for slot 22 or a slot out of range.  Marks the point's definition changed.
bool plot(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, int copyOf);

} // namespace veltar
