#pragma once
// The samples of the curve-kind points (polar curves, parametric curves and
// point sequences): each is its defining expression evaluated while one
// parameter runs over a range with a fixed step.

#include "engine/values/Value.h"

#include <array>
#include <vector>

namespace veltar {

class ScaleT;

struct TLocusPoint {
    Extended pxv = 0;
    Extended Pyv = 0;
    Extended PValue = 0; // the parameter value of the sample
    bool effective = false;
};

struct Tlocus {
    static constexpr int kMaxSamples = 5000;

    std::vector<TLocusPoint> Pdata;
    std::vector<int> continuity; // per sample; bit 0: the curve breaks before it
    int prmid = -1;              // the swept parameter's slot 1..14, or -1

    int lastPointNo() const { return int(Pdata.size()); }
    void clear();
    // Appends a sample; a curve is cut off silently at kMaxSamples.
    void append(const Tvalue& point, Extended parameter, int flag);
};

// One per point slot 1..22 (index 0 unused).
using TLocuses = std::array<Tlocus, 23>;

// Samples every visible curve-kind point whose definition changed (or, with
// rewriteonly, whose definition depends on the visible area), leaving the
// parameters and point values as they were.
void getLocusValue(ScaleT& plane, bool rewriteonly);

} // namespace veltar
