#pragma once
// The grid of the axes picture beyond plain grid lines: lattice points,
// the polar mesh with its angle divisions, and polar snapping of a view
// position.  Lengths are view lengths (pixels × ResolutionFactor).

#include "engine/values/Extended.h"

namespace veltar {

class ScaleT;
class ScaleSubT;
struct AxesCanvas;

// True when the tick at world value v is a main tick: v / subWidth rounded
// half up is a multiple of the axis' widthboldcount (ScaleWidth called first).
bool IsMainTick(const ScaleSubT& axis, Extended subWidth, Extended v);

// Crosses at the grid intersections (only when both axes show their grid):
// arms of 3 screen pixels at main ticks, a third of that at sub ticks when
// both axes show sub-divisions.
void DrawLatticeMesh(AxesCanvas& axes);

// Circles at the x sub-ticks and rays at ThetaNum × ThetaNumsub angles about
// the origin, out to √2 × the largest coordinate bound.
void DrawPolarMesh(AxesCanvas& axes);

// Sub-divisions per main polar sector for a ThetaNum (1 for a value not in
// the list 1, 2, 3, 4, 5, 6, 8, 12, 24).
int ThetaNumsub(int thetaNum);
// Step ThetaNum to the next larger / smaller list value (24 and 1 at the
// ends) and mark the axes for redrawing.
void NextTnum(ScaleT& plane);
void PreviousTnum(ScaleT& plane);

// Polar snapping of the view position (x, y): r0, t0 the exact radius and
// angle (radians, -π..π), r1 the radius at the nearest main x tick, t1 the
// nearest of ThetaNum angles (exactly 0, ±π/2 or π where those are meant),
// and (mx, my) the snapped world point.
struct PolarSnap {
    Extended mx = 0, my = 0, r1 = 0, t1 = 0, r0 = 0, t0 = 0;
};
PolarSnap MeshPositionPolor(ScaleT& plane, int x, int y);

} // namespace veltar
