#pragma once
// The palette's narrower and wider tick buttons: without a modifier an axis
// gets denser or sparser ticks (with the polar axis type the y commands step
// the polar divisions instead); with Shift, Ctrl or the secondary button the
// number spacing LInterval changes (narrower −1, wider +1, within 1..5).
// No widgets: the palette calls it inside a controller edit.

namespace veltar {

class ScaleT;
struct ChangeTracking;

struct TickStep {
    bool narrower = true;
    bool xAxis = true;
    bool yAxis = true;
    bool numberSpacing = false; // Shift, Ctrl or the secondary button
};

// Applies the step to the plane's axes and marks the scale style changed.
void StepTickSpacing(ScaleT& plane, ChangeTracking& marks, const TickStep& step);

} // namespace veltar
