#pragma once
// The elementary functions of the expression language: trigonometric,
// hyperbolic, exponential, logarithmic and root functions, magnitude, sign,
// rounding and conjugation.  Angles are in the unit AngleMode selects (for
// numbers; complex arguments are always in radians).  Every function is total:
// a refused argument gives MakeUndefined(1), or, for a function that accepts
// complex numbers, an undefined value of the argument's kind (pair while
// ComplexMode is on); overflow gives undefined.

#include "engine/values/Value.h"

namespace veltar::detail {

Tvalue SinCos(int token, Tvalue v);      // sin or cos: a number, or a complex pair
Tvalue Tangent(Tvalue v);                // sin / cos: undefined where |cos| <= 1e-7
Tvalue Hyperbolic(int token, Tvalue v);  // sinh cosh tanh: undefined below x = -16.118
Tvalue InverseTrig(int token, Tvalue v); // arcsin arccos arctan (and Asin Acos Atan) of a number
Tvalue Exponential(Tvalue v);            // undefined when the first component exceeds 1033.62
Tvalue Logarithm(Tvalue v);              // ln; complex (ln|z|, arg z) while ComplexMode is on
Tvalue LogarithmByMode(Tvalue v);        // log x: ln when LogMode is 2, otherwise base 10
Tvalue LogarithmToBase(Tvalue base, Tvalue x);
Tvalue SquareRoot(Tvalue v); // (0, sqrt(-x)) for negatives with ComplexMode and AllowSqrtN
Tvalue CubeRoot(Tvalue v);
Tvalue Magnitude(Tvalue v);           // abs: |x| or the length of a pair
Tvalue SignOrUnit(Tvalue v);          // sign of a number, unit vector of a pair
Tvalue Rounding(int token, Tvalue v); // int round frc, per component
Tvalue Conjugate(Tvalue v);           // the second component of a pair negated

} // namespace veltar::detail
