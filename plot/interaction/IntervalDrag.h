#pragma once
// Dragging the ends of the definite-integral interval on the graph.  An end
// may be dragged while the integral tool is down (IntervalHost), when its
// `visible` flag is set and its text consists of number constants only
// (digits, ".", signs, blanks, parentheses and commas) with a defined value.

#include "engine/values/Extended.h"

#include <string_view>

namespace veltar {

class ScaleT;
struct ChangeTracking;

enum class IntervalEnd { None, Start, End };

// True when a bound's text holds number constants only.
bool IsNumberConstantText(std::u16string_view text);
// Sdraggable / Edraggable.
bool IntervalEndDraggable(IntervalEnd end);
// The draggable end whose line is within `reach` pixels of view column sx
// (the nearer one; the start on a tie), or None.
IntervalEnd IntervalEndAt(ScaleT& plane, Extended sx, int reach);
// SetIntervalS / SetIntervalE: the bound's text becomes world x `wx` with 15
// significant digits, compiled and evaluated; marks the objects changed.
void SetIntervalEnd(ChangeTracking& marks, IntervalEnd end, Extended wx);

} // namespace veltar
