/*
 * Steps tick density or number spacing on the axes the TickStep selects, then flags a scale-style
 * change for the controller's edit.
 */
#include "ui/graph/TickSpacing.h"

#include "document/Document.h"
#include "plot/axes/Mesh.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>

namespace veltar {

namespace {

constexpr int kMinLInterval = 1, kMaxLInterval = 5;

void StepAxis(ScaleT& plane, ScaleSubT& axis, bool isY, const TickStep& step) {
    if (step.numberSpacing) {
        // LInterval stays within 1..5: a wider step at 5 stays 5, a narrower step at 1 stays 1.
        axis.LInterval = std::clamp(axis.LInterval + (step.narrower ? -1 : 1), kMinLInterval, kMaxLInterval);
    } else if (isY && TheDocument().options.AxisType == 1) {
        step.narrower ? NextTnum(plane) : PreviousTnum(plane);
    } else {
        step.narrower ? axis.Narrow() : axis.Wide();
    }
}

} // namespace

void StepTickSpacing(ScaleT& plane, ChangeTracking& marks, const TickStep& step) {
    if (step.xAxis) StepAxis(plane, plane.x, false, step);
    if (step.yAxis) StepAxis(plane, plane.y, true, step);
    marks.ScaleStyleChanged = true;
}

} // namespace veltar
