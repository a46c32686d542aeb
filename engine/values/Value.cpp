/*
 * Implements the constructors, normalisation and operators of Tvalue. Each operator first checks
 * dimensions and `effective`, then computes on the raw components, and most arithmetic results
 * pass through Normalise. Normalise flushes underflow, keeps overflowed numbers but marks them
 * undefined, and turns infinities and NaN into MakeUndefined. ComplexMode is read from Settings()
 * on every call and decides whether pairs are points or complex numbers. ValuePower fans out to
 * PowerInComplexMode, PowerOfPoint or PowerOfNumber. PowerOfNumber goes through RealPower, which
 * tries an integer loop by squaring before falling back to exp(e ln x).
 */
#include "engine/values/Value.h"

#include "engine/evaluation/FastMath.h"

#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"

#include <cmath>
#include <optional>

namespace veltar {

namespace {

// Exponential arguments above this give undefined in RealExp, ComplexExp and PowerByLogarithm;
// there is no lower bound, and tiny results are flushed to 0 by Normalise.
constexpr Extended kExpArgumentLimit = 1033.62L;
// Exponents at or above this magnitude skip the integer tests: ValuePower does not snap them, and
// RealPower answers them by its limit branch.
constexpr Extended kIntegerExponentLimit = 2147483647.0L;
// Above this the integer power loop hands over to exp(e ln x).
constexpr Extended kPowerLoopLimit = 1e17L;
// Only integer exponents 1..40 use the complex loop; every other exponent goes through exp(e ln
// z).
constexpr int kMaxComplexLoopExponent = 40;
constexpr Extended kTwoPi = 2 * kPi;

// Read on each call, so a change of ComplexMode applies from the next operation on.
bool ComplexOn() {
    return Settings().ComplexMode;
}

bool IsNumberOrPair(const Tvalue& v) {
    return v.dimension == kNumber || v.dimension == kPair;
}

// trunc keeps the sign (-2.5 gives -0.5); callers test it only with NearZero, so the sign does not
// matter.
Extended FractionalPart(Extended x) {
    return x - std::trunc(x);
}

enum class ComponentState { Valid, OutOfRange, NotFinite };

// Flushes an underflowed component to 0 and classifies the rest.
ComponentState ClampComponent(Extended& c) {
    // The finiteness test must come first, because fabs(NaN) fails every comparison and would fall
    // through as Valid.
    if (!std::isfinite(c)) return ComponentState::NotFinite;
    const Extended magnitude = std::fabs(c);
    if (magnitude >= kOverflowLimit) return ComponentState::OutOfRange;
    if (magnitude <= kUnderflowLimit) c = 0;
    return ComponentState::Valid;
}

// base^n for n >= 1 by repeated squaring.  `multiply` forms every product;
// `acceptable` vets each one, and the first product it rejects ends the loop
// with nullopt.
template <typename T, typename Multiply, typename Acceptable>
std::optional<T> PowerBySquaring(T base, unsigned n, Multiply multiply, Acceptable acceptable) {
    std::optional<T> result;
    // result stays empty until the first set bit, so base^1 is base itself. For n = 5 (binary
    // 101): result = base, base = base^2, then base^4, and result = base * base^4; n reaches 0. An
    // n of 0 returns nullopt.
    while (true) {
        if (n & 1U) {
            result = result ? multiply(*result, base) : base;
            if (!acceptable(*result)) return std::nullopt;
        }
        n >>= 1U;
        if (n == 0) return result;
        base = multiply(base, base);
        if (!acceptable(base)) return std::nullopt;
    }
}

// Integer exponent of a real base by the loop; nullopt when the loop gives up
// (|product| above 1e17 or a reciprocal near a pole), so exp(e ln x) takes over.
std::optional<Extended> RealIntegerPower(Extended x, int n) {
    if (n == 0) return 1;
    // A negative exponent takes the reciprocal first, so x^-3 is (1/x)^3; ValueRecip refuses |x|
    // <= 1e-7, which sends the power to the logarithm.
    const Tvalue base = n > 0 ? MakeReal(x) : ValueRecip(MakeReal(x));
    if (!base.effective) return std::nullopt;
    // Negation is done in unsigned arithmetic, so it cannot overflow int.
    const unsigned exponent = n > 0 ? static_cast<unsigned>(n) : 0U - static_cast<unsigned>(n);
    // Every product, including each squared base, must stay within 1e17. For 10^20 the check
    // fails, and RealPower uses exp(e ln x) instead.
    return PowerBySquaring(
        base.Value, exponent, [](Extended p, Extended q) { return p * q; },
        [](Extended p) { return std::fabs(p) <= kPowerLoopLimit; });
}

// z^n for 1 <= n <= 40; an overflow anywhere leaves the product undefined.
Tvalue ComplexIntegerPower(const Tvalue& z, unsigned n) {
    // ComplexMul normalises its product, so an overflow shows as an undefined step and ends the
    // loop.
    const std::optional<Tvalue> power =
        PowerBySquaring(z, n, ComplexMul, [](const Tvalue& p) { return p.effective; });
    return power ? *power : MakeUndefined(kPair);
}

Tvalue PowerInComplexMode(const Tvalue& base, const Tvalue& exponent, std::uint8_t dimension) {
    if (exponent.dimension == kNumber) {
        // 2.5 rounds to 3 but is not within 1e-11 of it, so it takes the logarithm route.
        const int n = RoundHalfUp(exponent.Value);
        if (n >= 1 && n <= kMaxComplexLoopExponent && NearZero(exponent.Value - n))
            return ComplexIntegerPower(base, static_cast<unsigned>(n));
    }
    // A zero base has no ComplexLn, so 0^e is undefined here unless e is an integer from 1 to 40.
    const Tvalue power = ComplexExp(ComplexMul(exponent, ComplexLn(base)));
    return power.effective ? power : MakeUndefined(dimension);
}

// A point to a power: only the square exists, as the squared length.
Tvalue PowerOfPoint(const Tvalue& point, const Tvalue& exponent) {
    // The exponent must be within 1e-11 of 2: (3,4)^2 gives 25.
    if (exponent.dimension != kNumber || !NearZero(exponent.Value - 2)) return MakeUndefined(kNumber);
    return Normalise(MakeReal(point.Value * point.Value + point.Ivalue * point.Ivalue));
}

bool IsOddInteger(Extended x) {
    // Only called with an exponent already known to be an integer; fmod keeps the sign, so -3 also
    // counts as odd.
    return std::fmod(x, 2.0L) != 0;
}

Tvalue PowerOfNumber(Extended base, Extended exponent) {
    if (base < 0) {
        // No real roots of negative numbers through ^.
        if (!NearZero(FractionalPart(exponent))) return MakeUndefined(kNumber);
        const Tvalue magnitudePower = RealPower(-base, exponent);
        return IsOddInteger(exponent) ? ValueNeg(magnitudePower) : magnitudePower;
    }
    // A base within 1e-11 of zero counts as zero: 0^positive is 0, 0^0 is 1 and 0^negative is
    // undefined.
    if (!NearZero(base)) return RealPower(base, exponent);
    if (exponent > 0) return MakeReal(0);
    if (NearZero(exponent)) return MakeReal(1);
    return MakeUndefined(kNumber);
}

// exp(e ln x).  The double-based logarithm is accurate to a few 1e-17 in
// absolute terms; exp multiplies that error by |e|, so large exponents take
// the slower extended-precision library to keep 15 correct digits.
Tvalue PowerByLogarithm(Extended x, Extended e) {
    constexpr Extended kFastExponentLimit = 16;
    // x = 2 with e = 20 takes this branch; the x > 0 test also rejects NaN.
    if (std::fabs(e) > kFastExponentLimit) {
        if (!(x > 0)) return MakeUndefined(kNumber);
        const Extended product = e * std::log(x);
        if (product > kExpArgumentLimit) return MakeUndefined(kNumber);
        return Normalise(MakeReal(std::exp(product)));
    }
    // RealLn is undefined for x <= 0, and that undefined number is returned as the power.
    const Tvalue logarithm = RealLn(x);
    return logarithm.effective ? RealExp(e * logarithm.Value) : logarithm;
}

// Argument of (x, y) in the range AngleArea selects; never exactly 2pi.
Extended Argument(Extended x, Extended y) {
    // atan2 answers in [-pi, pi].
    Extended theta = std::atan2(y, x);
    // AngleArea 1 maps the angle to [0, 2pi): atan2(-1, 0) = -pi/2 becomes 3pi/2.
    if (Settings().AngleArea == 1) {
        if (theta < 0) theta += kTwoPi;
        // A tiny negative angle rounds up to 2pi, which is the angle 0.
        if (theta >= kTwoPi) theta = 0;
    } else if (theta <= -kPi) {
        // atan2 answers -pi for the negative real axis approached from below (y = -0).
        theta = kPi;
    }
    return theta;
}

template <typename Holds> Tvalue CompareNumbers(Tvalue a, Tvalue b, Holds holds) {
    // Demotion lets a complex result with a negligible imaginary part compare as a number; any
    // remaining pair makes the comparison undefined, and so does false (MakeTruth(false)).
    a = DemoteComplex(a);
    b = DemoteComplex(b);
    const bool comparable = a.dimension == kNumber && b.dimension == kNumber && a.effective && b.effective;
    if (!comparable) return MakeUndefined(kNumber);
    return MakeTruth(holds(a.Value, b.Value));
}

// `=` (wantEqual) and `<>`: true is a copy of a whose first component is 1.
Tvalue CompareForEquality(Tvalue a, const Tvalue& b, bool wantEqual) {
    // Dimensions must match exactly, so even the sign-less zero against a number gives no type.
    if (a.dimension != b.dimension) return MakeUndefined(kNoType);
    if (a.effective && b.effective) {
        // The tolerance is absolute: 1 and 1.00000005 are equal.
        const bool equal =
            NearlyEqual(a.Value, b.Value) && (a.dimension != kPair || NearlyEqual(a.Ivalue, b.Ivalue));
        if (equal == wantEqual) {
            // The result keeps a's dimension and second component: (5,2) = (5,2) gives (1,2).
            a.Value = 1;
            return a;
        }
    }
    return MakeUndefined(a.dimension);
}

// The larger of two effective values; a on a tie.
const Tvalue& Larger(const Tvalue& a, const Tvalue& b) {
    // Only first components are compared, so for pairs the first component decides.
    return a.Value >= b.Value ? a : b;
}

} // namespace

// ---- constructors ----------------------------------------------------------

Tvalue MakeUndefined(int dim) {
    // Codes outside 0..2, including kAnyZero and negative codes, become numbers.
    const int dimension = dim >= kNoType && dim <= kPair ? dim : kNumber;
    return {.Value = 0, .Ivalue = 0, .dimension = static_cast<std::uint8_t>(dimension), .effective = false};
}

Tvalue MakeReal(Extended x) {
    return {.Value = x, .Ivalue = 0, .dimension = kNumber, .effective = true};
}

Tvalue MakePair(Extended x, Extended y) {
    return {.Value = x, .Ivalue = y, .dimension = kPair, .effective = true};
}

Tvalue MakeTruth(bool b) {
    // A false truth still carries Value 1; only `effective` differs.
    return {.Value = 1, .Ivalue = 0, .dimension = kNumber, .effective = b};
}

Tvalue MakeAnyZero() {
    return {.Value = 0, .Ivalue = 0, .dimension = kAnyZero, .effective = true};
}

Tvalue ToValue(const TpointE& p) {
    return MakePair(p.x, p.y);
}

Tvalue PairOf(Tvalue a, Tvalue b) {
    // Only an imaginary part of exactly 0 qualifies, unlike DemoteComplex's 1e-17 tolerance.
    if (ComplexOn()) {
        // A complex number that is exactly real may stand as a coordinate.
        for (Tvalue* v : {&a, &b})
            if (v->dimension == kPair && v->Ivalue == 0) v->dimension = kNumber;
    }
    if (a.dimension != kNumber || b.dimension != kNumber || !a.effective || !b.effective)
        return MakeUndefined(kPair);
    return MakePair(a.Value, b.Value);
}

Tvalue XOf(Tvalue v) {
    if (!v.effective || !IsNumberOrPair(v)) return MakeUndefined(kNumber);
    return MakeReal(v.Value);
}

Tvalue YOf(Tvalue v) {
    // In complex mode a number's .y is its Ivalue, which MakeReal sets to 0.
    const bool hasSecond = v.dimension == kPair || (v.dimension == kNumber && ComplexOn());
    if (!v.effective || !hasSecond) return MakeUndefined(kNumber);
    return MakeReal(v.Ivalue);
}

// ---- normalisation and complex helpers ---------------------------------------

Tvalue Normalise(Tvalue v) {
    // Undefined values are returned untouched, so their numbers are never clamped.
    if (!v.effective) return v;
    const ComponentState first = ClampComponent(v.Value);
    const ComponentState second = v.dimension == kPair ? ClampComponent(v.Ivalue) : ComponentState::Valid;
    // An infinity or NaN stands for a floating-point exception inside the operator.
    if (first == ComponentState::NotFinite || second == ComponentState::NotFinite)
        return MakeUndefined(v.dimension);
    // 1e2416 stays 1e2416 but becomes undefined.
    if (first == ComponentState::OutOfRange || second == ComponentState::OutOfRange) v.effective = false;
    return v;
}

Tvalue DemoteComplex(Tvalue v) {
    const bool almostReal =
        v.effective && v.dimension == kPair && std::fabs(v.Ivalue) < kSnapTolerance && ComplexOn();
    return almostReal ? MakeReal(v.Value) : v;
}

Tvalue PromoteComplex(Tvalue v) {
    if (v.dimension != kNumber) return v;
    if (!v.effective) return MakeUndefined(kPair);
    return MakePair(v.Value, 0);
}

// ---- operators -------------------------------------------------------------

Tvalue ValueNeg(Tvalue a) {
    if (a.effective) {
        a.Value = -a.Value;
        a.Ivalue = -a.Ivalue;
    }
    return a;
}

Tvalue ValueAdd(Tvalue a, Tvalue b) {
    // The sign-less zero adopts b's dimension: SZERO + (1,2) gives (1,2).
    if (a.dimension == kAnyZero) a.dimension = b.dimension;
    if (a.dimension != b.dimension) {
        // Mixed numbers and pairs add only in complex mode, as complex numbers: 2 + (1,3) gives
        // (3,3).
        if (!ComplexOn() || !IsNumberOrPair(a) || !IsNumberOrPair(b)) return MakeUndefined(kNoType);
        a = PromoteComplex(a);
        b = PromoteComplex(b);
    }
    // The undefined result takes the common dimension after any promotion.
    if (!a.effective || !b.effective) return MakeUndefined(a.dimension);
    a.Value += b.Value;
    if (a.dimension == kPair) a.Ivalue += b.Ivalue;
    return Normalise(a);
}

Tvalue ValueSub(Tvalue a, Tvalue b) {
    return ValueAdd(a, ValueNeg(b));
}

Tvalue ValueMul(Tvalue a, Tvalue b) {
    const bool complex = ComplexOn();
    // Promotion lets ComplexMul handle a complex number times a number; any product whose left
    // operand is a number goes to ValueScale.
    if (complex && a.dimension == kPair && b.dimension == kNumber) b = PromoteComplex(b);
    if (a.dimension == kNumber) return ValueScale(a, b);
    if (a.dimension != kPair || b.dimension != kPair) return MakeUndefined(kNoType);
    if (complex) return ComplexMul(a, b);
    if (!a.effective || !b.effective) return MakeUndefined(kPair);
    // Outside complex mode, pair · pair is the dot product: (1,2)·(3,4) gives 11.
    return Normalise(MakeReal(a.Value * b.Value + a.Ivalue * b.Ivalue));
}

Tvalue ValueScale(Tvalue a, Tvalue b) {
    // b is normalised first, so a non-finite component makes it undefined before it is scaled.
    b = Normalise(b);
    if (a.dimension == kNumber && IsNumberOrPair(b)) {
        if (!a.effective || !b.effective) return MakeUndefined(b.dimension);
        // 2 × (1,3) gives (2,6).
        b.Value *= a.Value;
        if (b.dimension == kPair) b.Ivalue *= a.Value;
        return Normalise(b);
    }
    // Reached only when ValueScale is called directly, because ValueMul sends only number left
    // operands here.
    if (a.dimension == kPair && b.dimension == kPair && ComplexOn()) return ComplexMul(a, b);
    return MakeUndefined(kNoType);
}

Tvalue ValueRecip(Tvalue a) {
    const bool complex = ComplexOn();
    const bool accepted = a.dimension == kNumber || (complex && a.dimension == kPair);
    // Outside complex mode, the undefined result is a number whatever the operand was.
    if (!accepted) return MakeUndefined(complex ? a.dimension : kNumber);
    if (!a.effective) return MakeUndefined(a.dimension);
    if (a.dimension == kNumber) {
        // |a| <= 1e-7 counts as zero, so 1/1e-8 is undefined.
        if (NearlyEqual(0, a.Value)) return MakeUndefined(kNumber);
        return Normalise(MakeReal(1 / a.Value));
    }
    // |m| <= 1e-7 also covers both components lying within 1e-7 of 0.
    const Extended m = a.Value * a.Value + a.Ivalue * a.Ivalue;
    if (NearlyEqual(0, m) || !std::isfinite(m)) return MakeUndefined(kPair);
    // 1/(a+bi) = (a-bi)/(a²+b²): 1/(0,2) gives (0,-0.5).
    return Normalise(MakePair(a.Value / m, -a.Ivalue / m));
}

Tvalue ValueDiv(Tvalue a, Tvalue b) {
    const bool divisorFits = b.dimension == kNumber || (b.dimension == kPair && ComplexOn());
    if (!divisorFits) return MakeUndefined(kNoType);
    if (!a.effective || !b.effective) return MakeUndefined(a.dimension);
    // The reciprocal is the left operand, so a number divisor scales a through ValueScale: (2,4)/2
    // = 0.5 × (2,4) = (1,2).
    return ValueMul(ValueRecip(b), a);
}

Tvalue ValuePower(Tvalue a, Tvalue b) {
    const bool complex = ComplexOn();
    const bool bothNumbers = a.dimension == kNumber && b.dimension == kNumber;
    const std::uint8_t dimension = bothNumbers || !complex ? kNumber : kPair;
    if (!a.effective || !b.effective) return MakeUndefined(dimension);
    // An exponent within 1e-11 of an integer is snapped to it (2.000000000001 becomes 2), so that
    // the integer paths below apply.
    if (std::fabs(b.Value) < kIntegerExponentLimit && NearZero(FractionalPart(b.Value)))
        b.Value = RoundHalfUp(b.Value);
    if (complex) return PowerInComplexMode(PromoteComplex(a), b, dimension);
    if (a.dimension == kPair) return PowerOfPoint(a, b);
    if (bothNumbers) return PowerOfNumber(a.Value, b.Value);
    return MakeUndefined(dimension);
}

Tvalue ValueLess(Tvalue a, Tvalue b) {
    return CompareNumbers(a, b, [](Extended x, Extended y) { return x < y; });
}

Tvalue ValueGreater(Tvalue a, Tvalue b) {
    return CompareNumbers(a, b, [](Extended x, Extended y) { return x > y; });
}

Tvalue ValueLessEq(Tvalue a, Tvalue b) {
    // Slack of 1e-17: 1e-18 <= 0 is true.
    return CompareNumbers(a, b, [](Extended x, Extended y) { return x <= y + kSnapTolerance; });
}

Tvalue ValueGreaterEq(Tvalue a, Tvalue b) {
    return CompareNumbers(a, b, [](Extended x, Extended y) { return x >= y - kSnapTolerance; });
}

Tvalue ValueEqual(Tvalue a, Tvalue b) {
    return CompareForEquality(a, b, true);
}

Tvalue ValueNotEqual(Tvalue a, Tvalue b) {
    return CompareForEquality(a, b, false);
}

Tvalue ValueAnd(Tvalue a, Tvalue b) {
    // The larger operand is the result: 3 and 5 gives 5.
    if (!a.effective || !b.effective) return MakeUndefined(a.dimension);
    return Larger(a, b);
}

Tvalue ValueOr(Tvalue a, Tvalue b) {
    // If only one operand is effective it is the result; if both are, the larger one is.
    if (a.effective && b.effective) return Larger(a, b);
    if (a.effective) return a;
    if (b.effective) return b;
    return MakeUndefined(a.dimension);
}

Tvalue ValueNot(Tvalue a) {
    // Negation of definedness: an effective operand gives undefined, an undefined one gives
    // effective 1; no type becomes number.
    const std::uint8_t dimension = a.dimension == kNoType ? kNumber : a.dimension;
    return {.Value = 1, .Ivalue = 0, .dimension = dimension, .effective = !a.effective};
}

// ---- real and complex elementary routines ---------------------------------------

Tvalue RealPower(Extended x, Extended e) {
    // For a huge exponent: 0.5^1e10 gives 0, 1^e gives 1, and growth such as 2^1e10 gives no type.
    if (std::fabs(e) >= kIntegerExponentLimit) {
        if (x == 1 || e == 0) return MakeReal(1);
        if ((x < 1) != (e < 0)) return MakeReal(0);
        return MakeUndefined(kNoType);
    }
    const int n = RoundHalfUp(e);
    // Integer exponents try the squaring loop; if it gives up, the logarithm route below is used.
    if (NearZero(e - n)) {
        if (const std::optional<Extended> power = RealIntegerPower(x, n)) return Normalise(MakeReal(*power));
    }
    return PowerByLogarithm(x, e);
}

Tvalue ComplexMul(Tvalue a, Tvalue b) {
    if (!a.effective || !b.effective) return MakeUndefined(kPair);
    return Normalise(
        MakePair(a.Value * b.Value - a.Ivalue * b.Ivalue, a.Value * b.Ivalue + a.Ivalue * b.Value));
}

Tvalue ComplexLn(Tvalue z) {
    // Numbers are read as (x, 0), since MakeReal leaves Ivalue 0; only an exact zero is refused.
    if (!z.effective || (z.Value == 0 && z.Ivalue == 0)) return MakeUndefined(kPair);
    const Extended logAbs = LnE(std::hypot(z.Value, z.Ivalue));
    const Extended theta = Argument(z.Value, z.Ivalue);
    // A near-zero angle yields a plain number: ln of (e, 0) gives 1.
    if (NearZero(theta)) return Normalise(MakeReal(logAbs));
    return Normalise(MakePair(logAbs, theta));
}

Tvalue ComplexExp(Tvalue z) {
    // There is no lower bound: a very negative real part underflows the modulus, and Normalise
    // flushes it to 0.
    if (!z.effective || z.Value > kExpArgumentLimit) return MakeUndefined(kPair);
    const Extended modulus = ExpE(z.Value);
    return Normalise(MakePair(modulus * CosE(z.Ivalue), modulus * SinE(z.Ivalue)));
}

Tvalue RealLn(Extended x) {
    // Written so that NaN is rejected too.
    if (!(x > 0)) return MakeUndefined(kNumber);
    return Normalise(MakeReal(LnE(x)));
}

Tvalue RealExp(Extended x) {
    if (x > kExpArgumentLimit) return MakeUndefined(kNumber);
    return Normalise(MakeReal(ExpE(x)));
}

} // namespace veltar
