#pragma once
// The hit test of the curve-kind points (polar curves, curves, sequences)
// and the drag of a curve point along its curve.  Both read the samples of
// the last drawing (ScaleT::LocusValue); positions (sx, sy) are view pixels,
// the positions found are world coordinates.

#include "engine/values/Extended.h"

namespace veltar {

class ScaleT;

// The visible curve-kind point whose curve passes nearest to (sx, sy)
// within nearL pixels (NearDistance when below 1), skipping curves that
// refer to point Pntno: the nearest defined sample, refined onto the pieces
// of the curve to its neighbours.  Returns the slot, 0 if none; (rx, ry)
// the nearest position on the curve.
int OnCrvNo(ScaleT& plane, Extended sx, Extended sy, Extended& rx, Extended& ry, int nearL, int Pntno);

// Where a curve point pno dragged to (sx, sy) goes: the sample of its curve
// nearest to the cursor, and unless `exactSample` (Ctrl held) or the point
// is a sequence, the parameter interpolated between that sample and its
// nearer neighbour in proportion to their distances from the cursor.
struct CurveParameterPosition {
    bool found = false;
    int prmSlot = 0;        // the swept parameter 1..14
    Extended parameter = 0; // its new value
    Extended x = 0, y = 0;  // world position on the curve
};
CurveParameterPosition SetPostoParam(ScaleT& plane, int pno, Extended sx, Extended sy, bool exactSample);

} // namespace veltar
