#pragma once
// The film of a parameter sweep (SweepRequest.h): each step redraws the
// drawing as the data panel's step buttons do (afterimages are recorded as in
// the window).

#include "ui/output/SweepRequest.h"

#include <QString>

namespace veltar {

class ScaleT;

// Records the sweep into `fileName` (MovieRecorder: an animated .gif or .webp,
// or numbered pictures).  The parameter keeps its last value.  False when the
// output could not be written.
bool RecordSweep(ScaleT& plane, const SweepRequest& sweep, const QString& fileName);

} // namespace veltar
