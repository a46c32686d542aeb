#pragma once
// The point of an implicit function's region nearest to a given position,
// for points bound to a curve.

#include "engine/compiler/Expression.h"
#include "engine/values/Value.h"

namespace veltar {

class ScaleT;

// The point of implicit function C cno (its relation `cfunc`) nearest to the
// world position (px, py), as a pair; (px, py) itself when C cno is not
// shown.  With a valid coarse grid the nearest region pixel is looked up in
// it and refined toward (px, py); otherwise circles around (px, py) are
// sampled (with point pno in progress) and the first hit is bisected toward
// the centre.  Undefined when nothing of the region is found in the area.
Tvalue searchPos(ScaleT& plane, int cno, int pno, const TVeltarfunction& cfunc, Extended px, Extended py);

} // namespace veltar
