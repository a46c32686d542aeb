#pragma once
// Derivatives and primitives of the user functions f, g, h, f1..f5.

#include "engine/compiler/Expression.h"

namespace veltar {

// f' (order 1) or f'' (order 2) at x by the seven-point Lagrange rule with
// the step 2^-6, retried with a tenth of a pixel when a sample is undefined.
// A pair-valued function gives the pair of componentwise derivatives.
Tvalue UserDerivative(const TVeltarfunction& f, int order, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth);

// F(x) = the integral of f from 0 to x, exact for bodies that are polynomials
// of degree at most 8 in x and undefined otherwise.
Tvalue UserPrimitive(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth);

// The seven sample offsets t (multiples of the step) and the weights of the
// first and second derivative at 0.
struct DerivativeRule {
    Extended t[7];
    Extended first[7];
    Extended second[7];
};
const DerivativeRule& SevenPointRule();

} // namespace veltar
