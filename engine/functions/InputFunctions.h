#pragma once
// Functions that read the angle settings, the random generator, the document's
// parameters and the platform (view, keyboard) through the evaluator host.
// Their values may change between evaluations.  Refused arguments give
// MakeUndefined(1) unless stated otherwise.

#include "engine/values/Value.h"

namespace veltar::detail {

Tvalue DegreesToAngle(Tvalue x); // x°: x·π/180 in radian mode, x in degree mode
Tvalue Roll(Tvalue t);           // (cos t, sin t); MakeUndefined(2) when refused
// rnd n, 0.5 <= n < 2147483647: a real in [0, 1) for n rounding to 1, else an
// integer in 0 .. n - 1, drawn from Eval().random.
Tvalue Random(Tvalue n);
Tvalue StepSize(Tvalue slot); // Delta of the parameter slot (-1..14) the compiler put here
// area n: the left, bottom, right and top world edge of the view for n = 0..3;
// a non-number gives MakeUndefined(0); undefined while there is no view.
Tvalue AreaEdge(Tvalue n);
Tvalue AreaSize(Tvalue n);     // the view's width (n = 0) or height (n = 1) in pixels
Tvalue KeyPressed(Tvalue key); // 1 while the key with that code (1..1000) is down

} // namespace veltar::detail
