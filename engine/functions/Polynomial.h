#pragma once
// The polynomial functions: the coefficient of x^k of an expression that is a
// polynomial (cof), the roots of a polynomial equation of degree at most 4
// (solv, solut4) and the root formulas behind them.  An expression counts as a
// polynomial when its Lagrange interpolant reproduces it at nine test points
// (see TLgrComp).  Everything that cannot be computed gives undefined.

#include "engine/compiler/Expression.h"
#include "engine/values/Value.h"

namespace veltar {

// cof(k, body): the coefficient of x^RoundHalfUp(k), 0..6, of the compiled body
// (its executable form between cof and the closing Send).  The body is tested
// with y = z = w = 0 and sampled with y = the y slot's value, z = w = 0.
// Coefficients below 1e-10 in magnitude are 0.  `depth` is the nesting depth
// of the calling evaluation.
Tvalue Coefficient(const TVeltarfunction& body, Tvalue k, int depth = 0);

// solv(body, k): the k-th root (k rounded) of the body read as an equation in
// x ('L = R' is solved as L − R = 0, the last '=' counting) with the inputs y,
// z, w of the calling evaluation; the body must be a polynomial of degree at
// most 4 on [−1, 2].  The roots are ordered as QuarticRoot orders them.
Tvalue Solution(const TVeltarfunction& body, Tvalue k, Tvalue y, Tvalue z, Tvalue w, int depth = 0);

// solut4(a, b, c, d, e[, k]) with the arguments in the order written: the k-th
// root (k = 1 when omitted) of a·x⁴ + b·x³ + c·x² + d·x + e = 0.  Five or six
// effective numbers; anything else gives MakeUndefined(1).
Tvalue Solut4(const Tvalue* args, int count);

// The k-th root of c4·x⁴ + c3·x³ + c2·x² + c1·x + c0 = 0 (leading coefficients
// below 1e-11 drop the degree).  With ComplexMode on, complex roots are pairs
// and the roots are ordered by real part, then imaginary part; with it off,
// complex roots are undefined and the real roots come first, ascending.
// k = 1..4 selects from that order; any other k gives the smallest real root
// (with ComplexMode on the first root when none is real).  Below degree 4 the
// cubic and quadratic rules select k = 1..3 resp. 1..2 in the same spirit.
Tvalue QuarticRoot(int k, Extended c0, Extended c1, Extended c2, Extended c3, Extended c4);

} // namespace veltar
