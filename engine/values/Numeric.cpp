#include "engine/values/Numeric.h"

#include "engine/values/Value.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace veltar {

namespace {

constexpr Extended kRoundLimit = 2147483646.0L;
constexpr Extended kFractionTolerance = 1e-7L;
constexpr std::size_t kMaxFurtherTerms = 35;

// A continued-fraction remainder this small counts as an exact end of the expansion.
Extended DropTinyRemainder(Extended f) {
    return f < kFractionTolerance ? 0 : f;
}

} // namespace

namespace {

// floor through a truncating integer conversion: exact for |v| < 2^62 and
// much cheaper than the library's floorl, which switches the x87 rounding mode.
inline Extended FastFloor(Extended v) {
    if (!(std::fabs(v) < 4.6e18L)) return std::floor(v);
    const long long t = static_cast<long long>(v);
    return Extended(Extended(t) > v ? t - 1 : t);
}

} // namespace

Extended FloorE(Extended x) {
    return FastFloor(x + kSnapTolerance);
}

std::int32_t RoundHalfUp(Extended x) {
    // Written so that NaN also takes the out-of-range branch.
    if (!(std::fabs(x) < kRoundLimit)) return 0;
    return static_cast<std::int32_t>(FastFloor(x + 0.5L + kSnapTolerance));
}

Extended SnapInt(Extended x) {
    const Extended whole = std::trunc(x);
    return std::fabs(x - whole) < kSnapTolerance ? whole : x;
}

bool NearlyEqual(Extended a, Extended b) {
    return std::fabs(b - a) <= kNearlyEqual;
}

bool NearZero(Extended x) {
    return std::fabs(x) < kNearZero;
}

int SignOf(Extended x) {
    return (x > 0) - (x < 0);
}

RationalApproxResult RationalApprox(Extended x) {
    const int sign = SignOf(x);
    x = std::fabs(x);
    std::array<Extended, kMaxFurtherTerms + 1> terms{};
    std::size_t count = 0;
    terms[count++] = std::trunc(x);
    Extended f = DropTinyRemainder(x - terms[0]);
    while (f > 0 && count <= kMaxFurtherTerms) {
        const Extended c = 1 / f;
        terms[count] = std::trunc(c);
        f = DropTinyRemainder(c - terms[count]);
        ++count;
    }
    // Also rejects NaN and infinite input, whose remainder is NaN.
    if (f != 0) return {};

    Extended p = 0;
    Extended q = 1;
    for (std::size_t k = count; k-- > 0;) {
        p += q * terms[k];
        if (k > 0) std::swap(p, q);
    }
    return {true, sign * p, q};
}

} // namespace veltar
