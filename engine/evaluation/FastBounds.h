#pragma once
// Bounds of the results of the fast lane's operations, worked out from the
// bounds of their operands before any column is computed.  A plan that is
// known, total and inside the fast range lets an operation on fully defined
// rows skip the test of each result; the bounds allow for the rounding of
// every operation, so they hold for the computed doubles, not only for the
// exact results.

#include "engine/evaluation/FastRow.h"

#include <cstdint>

namespace veltar::detail {

struct Plan {
    Bounds bounds;
    bool total = false; // defined wherever the operands are
    bool known = false; // false: nothing is known of the results
};

Bounds ConstantBounds(double v);
// The bounds of the defined values among `count` values (ok null: all defined).
Bounds MeasuredBounds(const double* v, const std::uint8_t* ok, int count);

Plan SumPlan(const Bounds& a, const Bounds& b, bool subtract);
Plan ProductPlan(const Bounds& a, const Bounds& b);
Plan IntegerPowerPlan(const Bounds& a, int n); // n >= 1
Plan SinePlan(const Bounds& a);
Plan CosinePlan();
Plan ExpPlan(const Bounds& a);
Plan SqrtPlan(const Bounds& a);
Plan AbsPlan(const Bounds& a);
Plan NegationPlan(const Bounds& a);

} // namespace veltar::detail
