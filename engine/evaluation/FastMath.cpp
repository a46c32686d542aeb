/*
 * Computes sine, cosine, exp and natural log of extended arguments by reducing them in extended
 * precision to a small double remainder and evaluating that remainder with the double library,
 * while the inverse trigonometric functions mostly narrow the argument to double. Arguments
 * outside a function's reduction range, and non-positive or non-finite logs, go to the long double
 * library unchanged. SinE and CosE share Reduce and choose the quadrant from the low two bits of
 * its count.
 */
#include "engine/evaluation/FastMath.h"

#include <cmath>

namespace veltar {
namespace {

constexpr Extended kHalfPi = 1.57079632679489661923132169163975144L;
constexpr Extended kLn2 = 0.693147180559945309417232121458176568L;
// Beyond this the quadrant count loses precision in the reduction.
constexpr Extended kTrigReductionLimit = 1e9L;

// x = k * pi/2 + r with |r| <= pi/4.
long long Reduce(Extended x, double& r) {
    // k is the nearest count of quarter turns: for x = 4, x / (pi/2) is about 2.55, so k = 3 and r
    // is about -0.712, inside pi/4.
    Extended k = std::nearbyint(x / kHalfPi);
    r = double(x - k * kHalfPi);
    return (long long)k;
}

} // namespace

Extended SinE(Extended x) {
    if (std::fabs(x) > kTrigReductionLimit) return std::sin(x);
    double r;
    // For a negative count the low two bits still give the count modulo 4; -1 & 3 is 3, and sin(r
    // - pi/2) is -cos r.
    switch (Reduce(x, r) & 3) {
    case 0:
        return std::sin(r);
    case 1:
        return std::cos(r);
    case 2:
        return -std::sin(r);
    default:
        return -std::cos(r);
    }
}

Extended CosE(Extended x) {
    if (std::fabs(x) > kTrigReductionLimit) return std::cos(x);
    double r;
    switch (Reduce(x, r) & 3) {
    case 0:
        return std::cos(r);
    case 1:
        return -std::sin(r);
    case 2:
        return -std::cos(r);
    default:
        return std::sin(r);
    }
}

Extended ExpE(Extended x) {
    if (!(std::fabs(x) < 11000)) return std::exp(x);
    // x = n ln2 + r, so exp(x) = 2^n exp(r); ldexp applies 2^n exactly, and only exp(r), with |r|
    // at most ln2/2, is rounded in double.
    Extended n = std::nearbyint(x / kLn2);
    double r = double(x - n * kLn2);
    return std::ldexp(Extended(std::exp(r)), int(n));
}

Extended LnE(Extended x) {
    if (!(x > 0) || !std::isfinite(x)) return std::log(x);
    // Near 1, log1p of x - 1 keeps the precision of a small result; that subtraction is exact in
    // extended for x in (0.5, 2).
    if (x > 0.5L && x < 2) return std::log1p(double(x - 1));
    int e = 0;
    Extended m = std::frexp(x, &e); // x = m * 2^e, m in [0.5, 1)
    // Moving m into [0.707, 2*0.707) keeps m - 1 small for log1p: x = 5 gives m = 0.625 and e = 3,
    // moved to m = 1.25 and e = 2, and ln 1.25 + 2 ln2 is about 1.609.
    if (m < 0.70710678118654752440L) {
        m *= 2;
        --e;
    }
    return Extended(std::log1p(double(m - 1))) + e * kLn2;
}

Extended AtanE(Extended x) {
    return std::fabs(x) < 1e300L ? Extended(std::atan(double(x))) : std::atan(x);
}

Extended Atan2E(Extended y, Extended x) {
    // Only magnitudes between 1e-300 and 1e300, or exact zeros, are narrowed to double; extreme
    // arguments keep the long double overload.
    bool inDouble = std::fabs(x) < 1e300L && std::fabs(y) < 1e300L && (std::fabs(x) > 1e-300L || x == 0) &&
                    (std::fabs(y) > 1e-300L || y == 0);
    return inDouble ? Extended(std::atan2(double(y), double(x))) : std::atan2(y, x);
}

Extended AsinE(Extended x) {
    return std::asin(double(x));
}
Extended AcosE(Extended x) {
    return std::acos(double(x));
}

} // namespace veltar
