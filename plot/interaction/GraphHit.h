#pragma once
// The hit tests of y = f(x) graphs and implicit functions under the graph
// window's mouse.  Both look for a sign change of the graph's function (f(x)
// − y for a graph, left side − right side for each relation of an implicit
// function) on a 3 × 3 grid of view positions around the cursor, with the
// tolerances t = 2, 4, 8, … pixels up to nearL, and refine the crossing by
// Newton steps on halving grids.  They read the definitions of Doc(); hidden
// graphs and graphs that refer to point `pntno` are skipped.

#include "engine/values/Extended.h"

#include <functional>

namespace veltar {

class ScaleT;

// A function of world (x, y) that is tested for a sign change; false when
// it is undefined there.
using SignedFunction = std::function<bool(Extended x, Extended y, Extended& value)>;

// One round of the search with tolerance t around view position (px, py):
// whether the function changes sign on the 3 × 3 grid (px + j t, py + k t),
// and the crossing one Newton step from the centre gives (view pixels) with
// its squared distance from the centre.
struct Crossing {
    bool found = false;
    Extended x = 0, y = 0; // view pixels
    Extended distanceSq = 0;
};
Crossing OnfxNoSub(const ScaleT& plane, const SignedFunction& f, Extended px, Extended py, Extended t);

// The refinement of a first crossing found with tolerance t: halving grids
// centred on the last crossing while each step moves less than the one
// before.  False when a step finds no sign change or moves as far as the
// one before without having settled below 0.1 pixel (the graph is then not
// reported); otherwise (x, y) is the refined crossing in view pixels.
bool RefineCrossing(const ScaleT& plane, const SignedFunction& f, Extended t, Crossing& crossing);

// The graph y1..y20 (slot) near view position (px, py) within nearL pixels
// (NearDistance when not positive), 0 if none; (rx, ry) the world position
// on it, or the cursor's when none.
int OnYfxNo(ScaleT& plane, Extended px, Extended py, Extended& rx, Extended& ry, int nearL, int pntno);
// The same for the implicit functions C1..C9.
int OnCfnNo(ScaleT& plane, Extended px, Extended py, Extended& rx, Extended& ry, int nearL, int pntno);

} // namespace veltar
