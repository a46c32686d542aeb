#include "plot/labels/LabelColour.h"

#include "document/Document.h"
#include "plot/raster/LinePrimitives.h"

namespace veltar {
namespace {

bool& ReplayFlag() {
    static bool replaying = false;
    return replaying;
}

} // namespace

QColor LabelTextColour(const QColor& colour) {
    std::int32_t bgr = DisplayColour(BgrOf(colour));
    if (ReplayingAfterimages()) bgr = AfterimageColour(bgr);
    return ColourOf(bgr);
}

bool ReplayingAfterimages() {
    return ReplayFlag();
}

AfterimageReplayScope::AfterimageReplayScope() : saved_(ReplayFlag()) {
    ReplayFlag() = true;
}

AfterimageReplayScope::~AfterimageReplayScope() {
    ReplayFlag() = saved_;
}

} // namespace veltar
