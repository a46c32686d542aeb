// The root formulas behind solv and solut4: Ferrari's method for degree 4,
// Cardano's and the trigonometric method for degree 3, and the quadratic and
// linear rules, with the selector k choosing one root.

#include "engine/functions/Polynomial.h"

#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>

namespace veltar {
namespace {

using Complex = std::complex<Extended>;

constexpr Extended kTinyImaginary = 1e-7L;
constexpr Extended kTinyQ = 1e-7L;

bool ComplexOn() {
    return Settings().ComplexMode;
}

// The two roots h ∓ √D of y² + a·y + c = 0, h = −a/2, D = h² − c.
std::array<Complex, 2> MonicQuadratic(Complex a, Complex c) {
    const Complex h = -a / Extended(2);
    const Complex root = std::sqrt(h * h - c);
    return {h - root, h + root};
}

Tvalue LinearRule(Extended c0, Extended c1) {
    if (NearZero(c1)) return MakeUndefined(kNumber);
    return Normalise(MakeReal(-c0 / c1));
}

// k = 2 takes the root with +√, every other k the one with −√.
Tvalue QuadraticRule(int k, Extended c0, Extended c1, Extended c2) {
    if (NearZero(c2)) return LinearRule(c0, c1);
    const Extended g = -c1 / (2 * c2);
    Extended h = g * g - c0 / c2;
    if (std::fabs(h) < kSnapTolerance) h = 0;
    const int s = k == 2 ? 1 : -1;
    if (h >= 0) return Normalise(MakeReal(g + s * std::sqrt(h)));
    if (!ComplexOn()) return MakeUndefined(kNumber);
    return Normalise(MakePair(g, s * std::sqrt(-h)));
}

// One real root o − A − B and a complex pair, from Cardano's formula.
Tvalue CubicOneRealRoot(int k, Extended o, Extended u, Extended discriminant) {
    const Extended r = std::sqrt(discriminant);
    Extended a = std::cbrt(u + r), b = std::cbrt(u - r);
    if (a > b) std::swap(a, b);
    const Tvalue real = Normalise(MakeReal(o - a - b));
    if (k < 1 || k > 3) return real;
    if (!ComplexOn()) return k == 1 ? real : MakeUndefined(kNumber);
    const Extended re = o + (a + b) / 2, im = std::sqrt(Extended(3)) * (b - a) / 2;
    const Tvalue first = Normalise(MakePair(re, -im)), second = Normalise(MakePair(re, im));
    const std::array<Tvalue, 3> order =
        a + b < 0 ? std::array<Tvalue, 3>{first, second, real} : std::array<Tvalue, 3>{real, first, second};
    return order[k - 1];
}

// Three real roots by the trigonometric method; k = 1, 2, 3 ascending.
Tvalue CubicThreeRealRoots(int k, Extended o, Extended u, Extended discriminant) {
    const Extended w = discriminant > -kSnapTolerance ? 0 : std::sqrt(-discriminant);
    const Extended rho = std::pow(u * u + w * w, Extended(1) / 6);
    const Extended phi = std::atan2(w, u) / 3;
    const int j = k == 2 ? 2 : k == 3 ? 1 : 0;
    return Normalise(MakeReal(o - 2 * rho * std::cos(phi + 2 * j * kPi / 3)));
}

// c3·x³ + c2·x² + c1·x + c0 = 0 as t³ − 3p·t + 2u = 0 with x = t + o.
Tvalue CubicRule(int k, Extended c0, Extended c1, Extended c2, Extended c3) {
    if (NearZero(c3)) return QuadraticRule(k, c0, c1, c2);
    const Extended o = -c2 / (3 * c3);
    const Extended p = o * o - c1 / (3 * c3);
    const Extended u = (c0 / c3 - 2 * o * o * o + o * c1 / c3) / 2;
    const Extended discriminant = u * u - p * p * p;
    if (discriminant > kSnapTolerance) return CubicOneRealRoot(k, o, u, discriminant);
    return CubicThreeRealRoots(k, o, u, discriminant);
}

// The four roots of y⁴ + P·y² + Q·y + R = 0.
std::array<Complex, 4> DepressedQuarticRoots(Extended P, Extended Q, Extended R) {
    if (Q == 0) {
        const std::array<Complex, 2> u = MonicQuadratic(P, R);
        const Complex r1 = std::sqrt(u[0]), r2 = std::sqrt(u[1]);
        return {r1, -r1, r2, -r2};
    }
    // Ferrari: the resolvent's smallest real root z is negative, and the
    // quartic splits into two quadratics with the middle coefficients ±√−z.
    const Tvalue resolvent = CubicRule(0, Q * Q, P * P - 4 * R, -2 * P, 1);
    const Extended z = resolvent.effective ? resolvent.Value : std::numeric_limits<Extended>::quiet_NaN();
    const Extended b = std::sqrt(-z);
    const Extended half = (P - z) / 2, shift = b * Q / (2 * z);
    const std::array<Complex, 2> first = MonicQuadratic(b, half + shift),
                                 second = MonicQuadratic(-b, half - shift);
    return {first[0], first[1], second[0], second[1]};
}

Tvalue RootValue(Complex x) {
    Extended re = x.real(), im = x.imag();
    if (!std::isfinite(re) || !std::isfinite(im)) return MakeUndefined(kNumber);
    if (std::fabs(im) < kTinyImaginary) im = 0;
    if (im == 0) return Normalise(MakeReal(re));
    return ComplexOn() ? Normalise(MakePair(re, im)) : MakeUndefined(kNumber);
}

// Defined roots first, by real part, then by imaginary part.
bool RootBefore(const Tvalue& a, const Tvalue& b) {
    if (a.effective != b.effective) return a.effective;
    if (a.Value != b.Value) return a.Value < b.Value;
    return a.Ivalue < b.Ivalue;
}

Tvalue SelectRoot(std::array<Tvalue, 4> roots, int k) {
    std::sort(roots.begin(), roots.end(), RootBefore);
    if (k >= 1 && k <= 4) return roots[k - 1];
    for (const Tvalue& r : roots)
        if (r.effective && r.dimension == kNumber) return r;
    return ComplexOn() ? roots[0] : MakeUndefined(kNumber);
}

} // namespace

Tvalue QuarticRoot(int k, Extended c0, Extended c1, Extended c2, Extended c3, Extended c4) {
    if (NearZero(c4)) return CubicRule(k, c0, c1, c2, c3);
    const Extended f = c3 / (4 * c4), e = c2 / (6 * c4), g = c1 / (4 * c4);
    Extended Q = 4 * (g + 2 * f * f * f - 3 * e * f);
    if (std::fabs(Q) < kTinyQ) Q = 0;
    const Extended P = 6 * (e - f * f);
    const Extended R = c0 / c4 - 3 * f * f * f * f + 6 * e * f * f - 4 * g * f;
    const std::array<Complex, 4> y = DepressedQuarticRoots(P, Q, R);
    std::array<Tvalue, 4> roots;
    for (int i = 0; i < 4; ++i) roots[i] = RootValue(y[i] - f);
    return SelectRoot(roots, k);
}

} // namespace veltar
