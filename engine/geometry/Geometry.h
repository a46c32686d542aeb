#pragma once
// The geometry and colour functions of the expression language: lengths,
// angles, division points, rotations, intersections, perpendiculars, triangle
// centres and radii, tangent points, projections of space, Bezier curves,
// polygons, signed areas and colour numbers.

#include "engine/values/Value.h"

namespace veltar {

// Computes the function `token` on `count` arguments (0..22) given in the order
// the user wrote them.  Returns false, leaving `result` untouched, when the
// token is not one of these functions (path is not: it belongs to the
// interpolation).
//
// Each function accepts only its own argument patterns, matched on the
// dimensions of the arguments, and every argument must be effective; any other
// input, and every degenerate figure (coincident points, parallel lines,
// circles that do not meet), gives MakeUndefined(2) for the point-valued
// functions and MakeUndefined(1) for the number-valued ones.  Angles read and
// returned follow AngleMode (degrees when 2, else radians); returned angles lie
// in [0, 360°) or [0, 2π) when AngleArea is 1, else in (−180°, 180°] or (−π, π].
// Coordinates and lengths are in world units; colours are B·65536 + G·256 + R.
bool ApplyGeometry(int token, const Tvalue* args, int count, Tvalue& result);

} // namespace veltar
