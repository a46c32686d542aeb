#pragma once
// The choice functions max, min, execno and caseno over argument lists in the
// order written.  `chosen` receives the 1-based position of the argument a
// choice picked (0 when none); the row evaluator marks a jump where it changes.

#include "engine/values/Value.h"

namespace veltar::detail {

// The largest (smallest) effective argument; every argument must be a number
// (undefined numbers are skipped), anything else gives MakeUndefined(1).
Tvalue Extreme(bool maximum, const Tvalue* args, int count, int& chosen);
// The position of the first effective argument, count + 1 when there is none.
Tvalue FirstEffective(const Tvalue* args, int count);
// caseno(i, x1, .., xm): x_i unchanged for an effective number i rounding into 1..m.
Tvalue CaseNumber(const Tvalue* args, int count, int& chosen);

} // namespace veltar::detail
