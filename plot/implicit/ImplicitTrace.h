#pragma once
// The row pass over one relation: signs of F per pixel, region bits of an
// inequality, and the curve traced by marching squares into a TconnectLines.

#include <cstdint>

namespace veltar {

class RelationRows;
class TconnectLines;
struct TPlotPixels;

struct TraceJob {
    TconnectLines* lines = nullptr; // null: no tracing
    TPlotPixels* pixels = nullptr;  // region bits (and the boundary-pass judgement)
    std::uint16_t plotbit = 0;      // 0: no region marking
    int relation = 0;
    // The boundary pass of a system: a cell is traced only where the
    // relation can bound the region, judged by the rewritten pixel words.
    bool boundaryPass = false;
    int factor = 1; // ResolutionFactor
};

// Escape asks a long computation to stop (tested between rows and relations).
bool ImplicitEscapePressed();

// Rows 0..height - 1 from the top; false when Escape stopped the pass (what
// was traced is still drawn).
bool TraceRelation(RelationRows& rows, int height, const TraceJob& job);

} // namespace veltar
