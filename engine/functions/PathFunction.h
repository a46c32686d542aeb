#pragma once
// path(x, P1, .., Pn): the value at x of the polynomial of degree n − 1 through
// the points P1..Pn (2 <= n <= 11) in Lagrange form.  x must be an effective
// number and every point an effective pair with an x different from the
// others'; anything else gives MakeUndefined(1).

#include "engine/values/Value.h"

namespace veltar::detail {

Tvalue Path(const Tvalue* args, int count); // args in the order written: x, P1..Pn

} // namespace veltar::detail
