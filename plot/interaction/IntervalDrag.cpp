/*
 * Finds the ends of the integral interval in Doc().Interval under the mouse and rewrites them as
 * numbers. Bound and BoundValue pick the definition and value of the start or the end.
 * IntervalEndDraggable gates an end, and IntervalEndAt picks the nearest draggable one by view
 * column. SetIntervalEnd replaces the text of an end, recompiles it and re-evaluates the ends.
 */
#include "plot/interaction/IntervalDrag.h"

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/pipeline/ScaleT.h"

#include <QString>

#include <cmath>

namespace veltar {

namespace {

TVeltarfunction& Bound(IntervalEnd end) {
    Tinterval& interval = Doc().Interval;
    return end == IntervalEnd::Start ? interval.Sfunc : interval.Efunc;
}

const Tvalue& BoundValue(IntervalEnd end) {
    const Tinterval& interval = Doc().Interval;
    return end == IntervalEnd::Start ? interval.Svalue : interval.Evalue;
}

} // namespace

bool IsNumberConstantText(std::u16string_view text) {
    bool digit = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (std::u16string_view(u".+- (),").find(c) == std::u16string_view::npos)
            return false;
    }
    // Text with no digit, such as an empty string or "( )", is rejected.
    return digit;
}

bool IntervalEndDraggable(IntervalEnd end) {
    // The host's toolDown callback must be set and must return true.
    if (end == IntervalEnd::None || !IntervalHost().toolDown || !IntervalHost().toolDown()) return false;
    const TVeltarfunction& bound = Bound(end);
    const Tvalue& value = BoundValue(end);
    return bound.visible && IsNumberConstantText(bound.TextType) && value.effective &&
           value.dimension != kPair;
}

IntervalEnd IntervalEndAt(ScaleT& plane, Extended sx, int reach) {
    IntervalEnd found = IntervalEnd::None;
    Extended best = reach;
    for (IntervalEnd end : {IntervalEnd::Start, IntervalEnd::End}) {
        if (!IntervalEndDraggable(end)) continue;
        const Extended d = std::abs(plane.x.WtoVE(BoundValue(end).Value) - sx);
        // The start is tested first, so it wins a tie; a distance exactly equal to reach is still
        // accepted.
        if (d <= best && (found == IntervalEnd::None || d < best)) best = d, found = end;
    }
    return found;
}

void SetIntervalEnd(ChangeTracking& marks, IntervalEnd end, Extended wx) {
    if (end == IntervalEnd::None) return;
    TVeltarfunction& bound = Bound(end);
    const bool visible = bound.visible;
    // The bound is reset to a fresh definition that keeps only its visible flag, so no earlier
    // compiled state survives the recompile.
    bound = TVeltarfunction{};
    bound.TextType = QString::number(double(wx), 'g', 15).toStdU16String();
    bound.visible = visible;
    CompileText(bound, mode::Plain, false);
    EvaluateIntervalEnds();
    marks.ObjectsChanged = true;
}

} // namespace veltar
