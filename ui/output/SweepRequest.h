#pragma once
// A film of a parameter stepped across a range: the parameter takes the
// values FROM, FROM + STEP, ... up to TO, one frame per step at a fixed
// frame rate.  Standard C++ only, so that the command line reads it without Qt.

#include "engine/values/Extended.h"

#include <algorithm>
#include <cmath>

namespace veltar {

struct SweepRequest {
    int slot = 1; // parameter slot 1..14
    Extended from = 0;
    Extended to = 1;
    Extended step = 0.1L; // non-zero, towards TO
    int fps = 10;         // frames per second, 1..100
};

inline constexpr int kMaxSweepFrames = 100000;

// The number of frames the sweep draws (at most kMaxSweepFrames).  A small
// allowance lets TO itself count when the steps reach it only up to rounding
// (0:1:0.1 gives 11 frames).
inline int SweepFrameCount(const SweepRequest& sweep) {
    const long double steps = std::floor((sweep.to - sweep.from) / sweep.step + 1e-9L);
    return int(std::min<long double>(steps + 1, kMaxSweepFrames));
}

} // namespace veltar
