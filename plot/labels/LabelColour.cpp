/*
 * Turns a caption colour into the colour it is written in. While afterimages are replayed, the
 * evaluator's RecordingSuspended flag is set, and that flag also lightens the colour.
 */
#include "plot/labels/LabelColour.h"

#include "document/Document.h"
#include "engine/evaluation/EvalState.h"
#include "plot/raster/LinePrimitives.h"

namespace veltar {

QColor LabelTextColour(const QColor& colour) {
    std::int32_t bgr = DisplayColour(BgrOf(colour));
    if (ReplayingAfterimages()) bgr = AfterimageColour(bgr);
    return ColourOf(bgr);
}

bool ReplayingAfterimages() {
    return Eval().RecordingSuspended;
}

// The earlier flag value is kept and put back on destruction, so scopes may nest.
AfterimageReplayScope::AfterimageReplayScope() : saved_(Eval().RecordingSuspended) {
    Eval().RecordingSuspended = true;
}

AfterimageReplayScope::~AfterimageReplayScope() {
    Eval().RecordingSuspended = saved_;
}

} // namespace veltar
