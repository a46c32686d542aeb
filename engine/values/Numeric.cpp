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

// floor without the library's floorl or a truncating conversion, both of
// which switch the x87 rounding mode (a write of its control word that can
// stall the pipeline): adding and taking away 2^63 leaves v rounded to a
// whole number, because a sum of that size keeps no bits below the units;
// one step down then gives the floor.  Exact for |v| < 2^62.
inline Extended FastFloor(Extended v) {
    if (!(std::fabs(v) < 0x1p62L)) return std::floor(v);
    constexpr Extended kShift = 0x1p63L;
    const Extended whole = v >= 0 ? (v + kShift) - kShift : (v - kShift) + kShift;
    return whole > v ? whole - 1 : whole;
}

} // namespace

Extended FloorE(Extended x) {
    return FastFloor(x + kSnapTolerance);
}

std::int32_t RoundHalfUp(Extended x) {
    // Written so that NaN also takes the out-of-range branch.
    if (!(std::fabs(x) < kRoundLimit)) return 0;
    // A whole number below 2^31 converts exactly through double, whose
    // conversion needs no change of the x87 rounding mode.
    return static_cast<std::int32_t>(static_cast<double>(FastFloor(x + 0.5L + kSnapTolerance)));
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
