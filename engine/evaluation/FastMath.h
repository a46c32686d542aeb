#pragma once
// Elementary functions of extended arguments, computed in double after an
// exact reduction in extended precision, so that they are fast (the row
// evaluator calls them per pixel column) yet correct to the 15 significant
// digits the program shows.  Outside the ranges where the reduction is exact
// they fall back to the long double library.  Results may be inf or NaN;
// callers normalise.

#include "engine/values/Extended.h"

namespace veltar {

Extended SinE(Extended x);
Extended CosE(Extended x);
Extended ExpE(Extended x);
Extended LnE(Extended x); // x > 0
Extended AtanE(Extended x);
Extended Atan2E(Extended y, Extended x);
Extended AsinE(Extended x); // |x| <= 1
Extended AcosE(Extended x); // |x| <= 1

} // namespace veltar
