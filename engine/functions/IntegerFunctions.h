#pragma once
// Factorial, the Gamma and Beta functions, combinatorics and the integer
// functions mod, gcd and lcm.  Arguments are of kind R (a number, or while
// ComplexMode is on a pair with no imaginary part); integer arguments must lie
// below 2147483647 in magnitude and are rounded half up.  Refused arguments,
// poles and results of magnitude 1e2415 or more give MakeUndefined(1).

#include "engine/values/Value.h"

namespace veltar::detail {

Tvalue Factorial(Tvalue x);              // n! for 0 <= x <= 1750, n = x rounded
Tvalue Gamma(Tvalue x);                  // x <= 1750 and not a non-positive integer
Tvalue Beta(Tvalue a, Tvalue b);         // a > 0, b > 0
Tvalue Combinations(Tvalue n, Tvalue r); // nCr, 0 <= r <= n
Tvalue Permutations(Tvalue n, Tvalue r); // nPr, 0 <= r <= n
Tvalue Modulo(Tvalue x, Tvalue y);       // the remainder with the sign of the divisor
Tvalue Gcd(Tvalue a, Tvalue b);          // of the magnitudes; undefined when either is 0
Tvalue Lcm(Tvalue a, Tvalue b);          // a / gcd(a, b) · b with a, b unrounded

} // namespace veltar::detail
