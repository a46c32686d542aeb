/*
 * Records a parameter sweep as a film. Frame i sets the slot to from + i * step, redraws the plane
 * and hands the frame to a MovieRecorder, stamped in milliseconds.
 */
#include "ui/output/ParameterSweep.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/output/MovieRecorder.h"

#include <cmath>

namespace veltar {

namespace {

// Marks the objects and the parameter's token as changed before SetScales, so that the redraw
// takes up the new value.
void StepTo(ScaleT& plane, int slot, Extended value) {
    Doc().Prm(slot).Value = value;
    plane.changes.ObjectsChanged = true;
    plane.changes.MarkChanged(TokenOfParamSlot(slot));
    plane.SetScales();
}

} // namespace

bool RecordSweep(ScaleT& plane, const SweepRequest& sweep, const QString& fileName) {
    MovieRecorder recorder(fileName);
    const int frames = SweepFrameCount(sweep);
    // At 25 fps, frame 3 is stamped llround(120.0) = 120 ms.
    const auto frameTime = [&](int i) { return qint64(std::llround(i * 1000.0 / sweep.fps)); };
    bool ok = true;
    for (int i = 0; i < frames; ++i) {
        StepTo(plane, sweep.slot, sweep.from + i * sweep.step);
        // The call comes before `&& ok`, so frames are still taken after a failed one.
        ok = recorder.takeFrame(plane, frameTime(i)) && ok;
    }
    // The end time is one frame after the last frame's stamp.
    return recorder.finish(frameTime(frames)) && ok;
}

} // namespace veltar
