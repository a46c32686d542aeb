#include "engine/functions/IntegerFunctions.h"

#include "engine/functions/FunctionArgs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace veltar::detail {
namespace {

constexpr Extended kFactorialLimit = 1750;
constexpr Extended kSqrtTwoPi = 2.506628274631L; // to 13 digits, as the procedure prescribes
// Above this a + b, Beta switches from the reduction loop to log-Gamma.
constexpr Extended kBetaLoopLimit = 10000;

// The Stirling series, valid once the argument lies in [16, 17).
Extended StirlingSeries(Extended x) {
    const Extended x2 = x * x;
    const Extended x3 = x2 * x, x5 = x3 * x2, x7 = x5 * x2, x9 = x7 * x2;
    return (x - 0.5L) * std::log(x) - x + 1 / (12 * x) - 1 / (360 * x3) + 1 / (1260 * x5) - 1 / (1680 * x7) +
           1 / (1188 * x9);
}

// Gamma(x) for x not a non-positive integer: the argument is shifted into
// [16, 17) by the recurrence and the Stirling series is applied there.  Far
// below zero the running quotient underflows to 0 long before x reaches 16,
// and the result is 0 however long the loop would run.
Extended StirlingGamma(Extended x) {
    Extended p = 1;
    while (x >= 17) {
        x -= 1;
        p *= x;
    }
    while (x < 16) {
        p /= x;
        x += 1;
        if (p == 0) return 0;
    }
    return p * kSqrtTwoPi * std::exp(StirlingSeries(x));
}

// Beta(a, b) with both arguments reduced below 17 by the recurrence
// B(a, b) = B(a - 1, b) · (a - 1) / (a + b - 1).
Extended BetaByReduction(Extended a, Extended b) {
    Extended s = a + b, q = 1;
    while (a >= 17) {
        a -= 1, s -= 1;
        q = q * a / s;
    }
    while (b >= 17) {
        b -= 1, s -= 1;
        q = q * b / s;
    }
    return StirlingGamma(a) * q * StirlingGamma(b) / StirlingGamma(s);
}

Extended CountArrangements(int n, int k, bool choose) {
    if (choose) k = std::min(k, n - k);
    Extended p = 1;
    for (int i = 1; i <= k; ++i, --n) {
        p = choose ? n * p / i : n * p;
        if (p >= kOverflowLimit) return p; // refused by Normalise; stopping here bounds the loop
    }
    return std::trunc(p + 0.1L);
}

Tvalue Arrangements(Tvalue n, Tvalue r, bool choose) {
    std::optional<int> total = IntegerArgument(n), taken = IntegerArgument(r);
    if (!total || !taken || *total < 0 || *taken < 0 || *total < *taken) return MakeUndefined(kNumber);
    return Normalise(MakeReal(CountArrangements(*total, *taken, choose)));
}

} // namespace

Tvalue Factorial(Tvalue x) {
    if (!RealArgument(x) || x.Value < 0 || x.Value > kFactorialLimit) return MakeUndefined(kNumber);
    Extended p = 1;
    for (int k = 2, n = RoundHalfUp(x.Value); k <= n; ++k) p *= k;
    return Normalise(MakeReal(p));
}

Tvalue Gamma(Tvalue x) {
    if (!RealArgument(x) || x.Value > kFactorialLimit) return MakeUndefined(kNumber);
    if (x.Value <= 0 && x.Value == std::floor(x.Value)) return MakeUndefined(kNumber);
    return Normalise(MakeReal(StirlingGamma(x.Value)));
}

// For huge arguments the reduction would take billions of steps; log-Gamma
// gives the same value in constant time.
Tvalue Beta(Tvalue a, Tvalue b) {
    if (!RealArgument(a) || !RealArgument(b) || !(a.Value > 0) || !(b.Value > 0))
        return MakeUndefined(kNumber);
    if (a.Value + b.Value > kBetaLoopLimit)
        return Normalise(
            MakeReal(std::exp(std::lgamma(a.Value) + std::lgamma(b.Value) - std::lgamma(a.Value + b.Value))));
    return Normalise(MakeReal(BetaByReduction(a.Value, b.Value)));
}

Tvalue Combinations(Tvalue n, Tvalue r) {
    return Arrangements(n, r, true);
}
Tvalue Permutations(Tvalue n, Tvalue r) {
    return Arrangements(n, r, false);
}

Tvalue Modulo(Tvalue x, Tvalue y) {
    std::optional<int> a = IntegerArgument(x), b = IntegerArgument(y);
    if (!a || !b || *b == 0) return MakeUndefined(kNumber);
    int m = *a % *b;
    if (m != 0 && (*a < 0) != (*b < 0)) m += *b;
    return MakeReal(m);
}

Tvalue Gcd(Tvalue a, Tvalue b) {
    std::optional<int> p = IntegerArgument(a), q = IntegerArgument(b);
    if (!p || !q || *p == 0 || *q == 0) return MakeUndefined(kNumber);
    long long x = std::llabs(*p), y = std::llabs(*q);
    while (x % y != 0) x = std::exchange(y, x % y);
    return MakeReal(Extended(y));
}

Tvalue Lcm(Tvalue a, Tvalue b) {
    return ValueMul(ValueDiv(a, Gcd(a, b)), b);
}

} // namespace veltar::detail
