#pragma once
// A film of a parameter stepped across a range: the parameter takes the
// values FROM, FROM + STEP, ... up to TO, each step redrawing the drawing as
// the data panel's step buttons do (afterimages are recorded as in the
// window), one frame per step at a fixed frame rate.

#include "engine/values/Extended.h"

#include <QString>

#include <optional>
#include <string_view>

namespace veltar {

class ScaleT;

struct SweepRequest {
    int slot = 1; // parameter slot 1..14
    Extended from = 0;
    Extended to = 1;
    Extended step = 0.1L; // non-zero, towards TO
    int fps = 10;         // frames per second, 1..100
};

// "NAME=FROM:TO:STEP" with a parameter name (a b c d m n p q s t u v θ or @, k)
// and numbers whose STEP leads from FROM to TO; nullopt for anything else.
std::optional<SweepRequest> ParseSweep(std::string_view text);

// The number of frames the sweep draws (at most 100000).
int SweepFrameCount(const SweepRequest& sweep);

// Records the sweep into `fileName` (MovieRecorder: an animated .gif or .webp,
// or numbered pictures).  The parameter keeps its last value.  False when the
// output could not be written.
bool RecordSweep(ScaleT& plane, const SweepRequest& sweep, const QString& fileName);

} // namespace veltar
