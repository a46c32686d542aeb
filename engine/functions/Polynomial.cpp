/*
 * Answers cof, solv and solut4 by interpolation. A TLgrComp fit first decides whether the
 * expression is numerically a polynomial of bounded degree on an interval. Only then is it sampled
 * at the integers −M..M and turned into coefficients: through precomputed integer tables for cof,
 * or through QuarticThrough's differences for solv. solv and solut4 pass the coefficients to
 * QuarticRoot, which picks the k-th root.
 */
#include "engine/functions/Polynomial.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/functions/FunctionArgs.h"
#include "engine/functions/Lagrange.h"

#include <array>
#include <cmath>
#include <optional>

namespace veltar {
namespace {

using detail::IsNumber;
using detail::RealArgument;

constexpr Extended kZeroCoefficient = 1e-10L;

// The coefficients of the polynomial of degree 2M through the points
// (x, v(x)), x = −M..M, as integer combinations of the values:
// c_p = Σ_i weights[p][i] · v(i − M) / divisor, divisor = (2M)!.
template <int M> struct InterpolationTable {
    static constexpr int kNodes = 2 * M + 1;
    long long divisor = 1;
    long long weights[kNodes][kNodes] = {}; // [power][node]
};

template <int M> constexpr InterpolationTable<M> MakeInterpolationTable() {
    constexpr int n = InterpolationTable<M>::kNodes;
    InterpolationTable<M> table;
    // Since n = 2M + 1, the product 2·3·…·2M is (2M)!: 24 for M = 2, 720 for M = 3.
    for (int k = 2; k < n; ++k) table.divisor *= k;
    for (int i = 0; i < n; ++i) {
        long long basis[n] = {1};  // Π_{j≠i} (x − x_j) by powers
        long long denominator = 1; // Π_{j≠i} (x_i − x_j), a divisor of (2M)!
        for (int j = 0, degree = 0; j < n; ++j) {
            if (j == i) continue;
            // This multiplies basis by (x − (j − M)); p runs downward so that basis[p − 1] is
            // still the old coefficient when it is read.
            for (int p = ++degree; p >= 0; --p) basis[p] = (p ? basis[p - 1] : 0) - (j - M) * basis[p];
            denominator *= i - j;
        }
        // |denominator| is i!·(2M − i)!, which divides (2M)!, so the quotient is exact. E.g. M =
        // 2, i = 2: basis = x⁴ − 5x² + 4, denominator 4, factor 6, so c0 gets 24·v(0)/24.
        for (int p = 0; p < n; ++p) table.weights[p][i] = basis[p] * (table.divisor / denominator);
    }
    return table;
}

constexpr InterpolationTable<2> kFivePoint = MakeInterpolationTable<2>();
constexpr InterpolationTable<3> kSevenPoint = MakeInterpolationTable<3>();

// Coefficients c0..c6 (0 above the degree 2M) from the values at x = −M..M.
template <int M>
std::array<Extended, 7> Interpolate(const InterpolationTable<M>& table, const Extended* values) {
    std::array<Extended, 7> c{};
    for (int p = 0; p < table.kNodes; ++p) {
        Extended sum = 0;
        for (int i = 0; i < table.kNodes; ++i) sum += table.weights[p][i] * values[i];
        c[p] = sum / table.divisor;
    }
    return c;
}

bool FitsPolynomial(const TVeltarfunction& f, int degree, Extended high, Extended low, const Tvalue& y,
                    const Tvalue& z, const Tvalue& w, int depth) {
    TLgrComp fit;
    fit.LgrDim = degree;
    fit.SetConfficient(f, high, low, y, z, w, depth);
    return fit.effective;
}

// f at x = −M..M with the given inputs, or nothing when a value is undefined.
template <int M>
std::optional<std::array<Extended, 2 * M + 1>> Samples(const TVeltarfunction& f, const Tvalue& y,
                                                       const Tvalue& z, const Tvalue& w, int depth) {
    std::array<Extended, 2 * M + 1> v{};
    for (int x = -M; x <= M; ++x) {
        Tvalue r = NumberAt(f, x, y, z, w, depth);
        if (!r.effective) return std::nullopt;
        v[x + M] = r.Value;
    }
    return v;
}

// The body read as L − R: its last '=' becomes a subtraction.
TVeltarfunction AsDifference(const TVeltarfunction& body) {
    TVeltarfunction difference = body;
    // A body without '=' is returned unchanged and solved as body = 0.
    std::size_t at = difference.ExecType.rfind(char16_t(tk::Equal));
    if (at != std::u16string::npos) difference.ExecType[at] = tk::Minus;
    return difference;
}

// Coefficients of the polynomial of degree ≤ 4 through x = −2..2.
std::array<Extended, 5> QuarticThrough(const std::array<Extended, 5>& v) {
    // v[0..4] are the values at x = −2..2. With P = Σ c_p x^p, s = c2 + c4, t = c2 + 4c4, a = c1 +
    // c3 and b = c1 + 4c3, which the next lines solve. E.g. x² gives v = 4, 1, 0, 1, 4, so c2 = 1
    // and the rest are 0.
    const Extended d1 = v[3] - v[2], dm1 = v[1] - v[2], d2 = v[4] - v[2], dm2 = v[0] - v[2];
    const Extended s = (d1 + dm1) / 2, t = (d2 + dm2) / 8;
    const Extended a = (d1 - dm1) / 2, b = (d2 - dm2) / 4;
    Extended c4 = (t - s) / 3, c3 = (b - a) / 3;
    Extended c2 = s - c4, c1 = a - c3;
    if (std::fabs(c4) < kSnapTolerance) c4 = 0;
    if (std::fabs(c3) < kSnapTolerance) c3 = 0;
    // c2 is snapped only once the quartic term is gone.
    if (c4 == 0 && std::fabs(c2) < kSnapTolerance) c2 = 0;
    return {v[2], c1, c2, c3, c4};
}

} // namespace

Tvalue Coefficient(const TVeltarfunction& body, Tvalue k, int depth) {
    if (!RealArgument(k)) return MakeUndefined(kNumber);
    const int power = RoundHalfUp(k.Value);
    const Tvalue zero = MakeReal(0);
    // power is checked first, so an out-of-range k skips the costly fit.
    if (power < 0 || power > 6 || !FitsPolynomial(body, 6, 3, -3, zero, zero, zero, depth))
        return MakeUndefined(kNumber);
    std::optional<std::array<Extended, 7>> v =
        Samples<3>(body, MakeReal(Doc().Prm(0).Value), zero, zero, depth);
    if (!v) return MakeUndefined(kNumber);
    // A body that also passes the degree-4 test uses only the five samples at x = −2..2 (v + 1),
    // which leaves c5 and c6 at 0; otherwise all seven are interpolated.
    std::array<Extended, 7> c = FitsPolynomial(body, 4, 3, -3, zero, zero, zero, depth)
                                    ? Interpolate(kFivePoint, v->data() + 1)
                                    : Interpolate(kSevenPoint, v->data());
    return MakeReal(std::fabs(c[power]) < kZeroCoefficient ? 0 : c[power]);
}

Tvalue Solution(const TVeltarfunction& body, Tvalue k, Tvalue y, Tvalue z, Tvalue w, int depth) {
    if (!RealArgument(k)) return MakeUndefined(kNumber);
    const TVeltarfunction difference = AsDifference(body);
    // FitsPolynomial takes high then low, so the tested interval is [−1, 2], while the samples
    // below lie at −2..2.
    if (!FitsPolynomial(difference, 4, 2, -1, y, z, w, depth)) return MakeUndefined(kNumber);
    std::optional<std::array<Extended, 5>> v = Samples<2>(difference, y, z, w, depth);
    if (!v) return MakeUndefined(kNumber);
    const std::array<Extended, 5> c = QuarticThrough(*v);
    return QuarticRoot(RoundHalfUp(k.Value), c[0], c[1], c[2], c[3], c[4]);
}

Tvalue Solut4(const Tvalue* args, int count) {
    if (count != 5 && count != 6) return MakeUndefined(kNumber);
    for (int i = 0; i < count; ++i)
        if (!IsNumber(args[i])) return MakeUndefined(kNumber);
    const int k = count == 6 ? RoundHalfUp(args[5].Value) : 1;
    // The first argument is the x⁴ coefficient, so the arguments are passed reversed as c0..c4.
    return QuarticRoot(k, args[4].Value, args[3].Value, args[2].Value, args[1].Value, args[0].Value);
}

} // namespace veltar
