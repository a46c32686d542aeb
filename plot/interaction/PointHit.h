#pragma once
// The hit tests of points, circles and lines under the graph window's mouse,
// and the drag test that says which ways a point may be dragged.  Positions
// (sx, sy) are view pixels of the plane; the positions found are returned in
// world coordinates.  Every test reads the values of the last drawing
// (Doc().PntValue) and skips hidden and undefined points.

#include "document/Segments.h" // kXAxisCode, kYAxisCode: the axes as vertices
#include "engine/values/Extended.h"

namespace veltar {

class ScaleT;
struct PanelLayout;
struct TPointFunction;

// The bits of Dragable's mode.
namespace drag {
inline constexpr int X = 1;         // x alone may be written
inline constexpr int Y = 2;         // y alone may be written
inline constexpr int XY = 4;        // x and y may both be written
inline constexpr int Parameter = 8; // a curve point moves along its curve by its sweep parameter
inline constexpr int Radius = 16;   // the radius (or a line's offset) may be written
inline constexpr int Hover = X | Y | Parameter;
} // namespace drag

// True when the definition of `p` uses point `pointSlot` (1..22; false
// for any other number).  A dragged point is not caught by what follows it.
bool RefersToPoint(const TPointFunction& p, int pointSlot);

// True when point slot pno (1..22) is visible and has one of the properties
// asked for in `mode`: a coordinate or radius is free when its text is a
// plain number and the point's canDrag (candragR for the radius) is on; a
// plain point has no radius, a horizontal line no x, a vertical line no y;
// a curve point is parameter-free when its sweep letter names a parameter
// that is not defined by an expression.
bool Dragable(int mode, int pno);

// The visible point or circle (value kinds 1, 2) whose centre is nearest,
// within NearDistance; 0 when none.
int OnpointNo(ScaleT& plane, int sx, int sy);

// The points in the order of their data-panel rows (rows without a place
// last): a point is taken when its weighted squared distance is below
// NearDistanceSq and at most 1/0.94 of the best so far, so that of two
// nearly equal candidates the later row wins.  Plain points weigh their
// squared distance by 1/2, curve points by 15/32; horizontal and vertical
// lines count only the vertical or horizontal distance.  Without
// `segmentmode` only draggable points (Hover) are eligible; with it every
// point is, and when none is near the x axis (250) or y axis (251) is
// reported within NearDistance.  Returns the slot (or axis code), 0 if none;
// (rx, ry) the position found.
int OnpointNo2(ScaleT& plane, const PanelLayout& rows, int sx, int sy, Extended& rx, Extended& ry,
               bool segmentmode);

// The circle or line nearest to (sx, sy) within nearL pixels (NearDistance
// when below 1), skipping slot pno and points that refer to point Pntno; its
// nearest position (the foot) in (rx, ry).  A plain point counts as a circle
// of radius 0.  Returns the slot, 0 if none.
int OnCircleNo(ScaleT& plane, int sx, int sy, Extended& rx, Extended& ry, int pno, int nearL, int Pntno);

} // namespace veltar
