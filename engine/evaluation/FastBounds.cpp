#include "engine/evaluation/FastBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltar::detail {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity(); // the low bound of a row of zeros
// Generous allowances for one rounding (2^-53 relative) of a result.
constexpr double kUp = 1 + 1e-15;
constexpr double kDown = 1 - 1e-15;
// Below the smallest nonzero magnitude of two operands, a nonzero sum or
// difference cannot fall lower than this factor: both are whole multiples of
// the smaller one's unit in the last place.
constexpr double kCancellation = 0x1p-54;
// No double lies closer than about 2^-61 to a whole multiple of pi/2, so a
// cosine and a sine of an argument beyond 1 stay above this magnitude.
constexpr double kTrigFloor = 1e-25;
// exp of a magnitude up to this stays inside the fast range.
constexpr double kExpSafe = 690;

Plan Known(Bounds b, bool total) {
    return {b, total, true};
}

} // namespace

Bounds ConstantBounds(double v) {
    const double m = std::fabs(v);
    return {m, m == 0 ? kNone : m, !(v < 0)};
}

Bounds MeasuredBounds(const double* v, const std::uint8_t* ok, int count) {
    double high = 0, low = kNone;
    bool nonNegative = true;
    for (int i = 0; i < count; ++i) {
        if (ok && !ok[i]) continue;
        const double m = std::fabs(v[i]);
        high = std::max(high, m);
        if (m != 0) low = std::min(low, m);
        nonNegative = nonNegative && !(v[i] < 0);
    }
    return {high, low, nonNegative};
}

Plan SumPlan(const Bounds& a, const Bounds& b, bool subtract) {
    const bool nonNegative = subtract ? a.nonNegative && b.high == 0 : a.nonNegative && b.nonNegative;
    return Known({(a.high + b.high) * kUp, std::min(a.low, b.low) * kCancellation, nonNegative}, true);
}

Plan ProductPlan(const Bounds& a, const Bounds& b) {
    if (a.high == 0 || b.high == 0) return Known({0, kNone, true}, true);
    return Known({a.high * b.high * kUp, a.low * b.low * kDown, a.nonNegative && b.nonNegative}, true);
}

Plan IntegerPowerPlan(const Bounds& a, int n) {
    Bounds r{1, 1, true};
    for (int k = 0; k < n; ++k) r = ProductPlan(r, a).bounds;
    r.nonNegative = a.nonNegative || n % 2 == 0;
    return Known(r, true);
}

Plan SinePlan(const Bounds& a) {
    return Known({1, std::min(a.low * 0.5, kTrigFloor), false}, true);
}

Plan CosinePlan() {
    return Known({1, kTrigFloor, false}, true);
}

Plan ExpPlan(const Bounds& a) {
    if (!(a.high <= kExpSafe)) return {};
    return Known({std::exp(a.high) * kUp, std::exp(-a.high) * kDown, true}, true);
}

Plan SqrtPlan(const Bounds& a) {
    return Known({std::sqrt(a.high) * kUp, std::sqrt(a.low) * kDown, true}, a.nonNegative);
}

Plan AbsPlan(const Bounds& a) {
    return Known({a.high, a.low, true}, true);
}

Plan NegationPlan(const Bounds& a) {
    return Known({a.high, a.low, a.high == 0}, true);
}

} // namespace veltar::detail
