// The elementary part of the function library: trigonometric, exponential,
// logarithmic, root, magnitude and rounding functions and the choice functions.

#include "engine/Functions.h"

#include "engine/EngineSettings.h"
#include "engine/FastMath.h"
#include "engine/Numeric.h"
#include "engine/Tokens.h"

#include <cmath>

namespace veltar {
namespace {

// Exp returns an undefined value for any real part above this bound instead of computing it.
constexpr Extended kExpLimit = 1033.62L;

bool IsNumber(const Tvalue& v) { return v.effective && v.dimension == kNumber; }
bool IsPairValue(const Tvalue& v) { return v.effective && v.dimension == kPair; }

// Argument kind R: an effective number (a complex pair with no imaginary part counts).
bool Real(Tvalue& v) {
    v = DemoteComplex(v);
    return IsNumber(v);
}

// The undefined result keeps the pair dimension only in complex mode and is a number otherwise.
Tvalue UndefinedLike(const Tvalue& v) {
    return MakeUndefined(Settings().ComplexMode && v.dimension == kPair ? kPair : kNumber);
}

// AngleMode 2 takes angles in degrees, so sin(90) computes SinE(pi/2). Any other mode passes the
// value through.
Extended ToRadians(Extended x) { return Settings().AngleMode == 2 ? x * kPi / 180 : x; }
Extended FromRadians(Extended x) { return Settings().AngleMode == 2 ? x * 180 / kPi : x; }

// The bound is checked on Value, the real part, for pairs as well. A pair outside complex mode is
// undefined.
Tvalue Exp(Tvalue v) {
    if (!v.effective || v.Value > kExpLimit) return UndefinedLike(v);
    if (v.dimension == kNumber) return Normalise(MakeReal(ExpE(v.Value)));
    if (v.dimension == kPair && Settings().ComplexMode) return ComplexExp(v);
    return MakeUndefined(kNumber);
}

// In complex mode any effective number or pair is promoted and given a complex logarithm,
// negatives included. In real mode only positive values pass, and the !(x > 0) form also rejects
// NaN.
Tvalue Ln(Tvalue v) {
    if (Settings().ComplexMode) {
        if (!v.effective || (v.dimension != kNumber && v.dimension != kPair)) return MakeUndefined(kPair);
        return ComplexLn(PromoteComplex(v));
    }
    if (!Real(v) || !(v.Value > 0)) return MakeUndefined(kNumber);
    return Normalise(MakeReal(LnE(v.Value)));
}

// log_base(x) is ln(x) / ln(base), so it follows the complex mode of Ln.
Tvalue Log(Tvalue base, Tvalue x) {
    if (!base.effective || !x.effective) return MakeUndefined(kNumber);
    return ValueDiv(Ln(x), Ln(base));
}

// exp(i z) for a complex z, and its reciprocal.
void ComplexUnitExp(const Tvalue& z, Tvalue& u, Tvalue& v) {
    // MakePair(-Im, Re) is i·z, because i(a + bi) = -b + ai.
    u = Exp(MakePair(-z.Ivalue, z.Value));
    v = ValueRecip(u);
}

// For complex z, cos z = (u + 1/u) / 2 and sin z = (u - 1/u) / (2i), where MakePair(0, 2) is 2i.
Tvalue SinCos(int token, Tvalue v) {
    if (Settings().ComplexMode && IsPairValue(v)) {
        Tvalue u, r;
        ComplexUnitExp(v, u, r);
        if (token == tk::Cos) return ValueDiv(ValueAdd(u, r), MakeReal(2));
        return ValueDiv(ValueSub(u, r), MakePair(0, 2));
    }
    if (!IsNumber(v)) return UndefinedLike(v);
    Extended a = ToRadians(v.Value);
    return Normalise(MakeReal(token == tk::Sin ? SinE(a) : CosE(a)));
}

// sinh and cosh are built from e^v and its reciprocal, and tanh is their quotient. An argument
// past kExpLimit therefore makes all three undefined.
Tvalue Hyperbolic(int token, Tvalue v) {
    bool complex = Settings().ComplexMode && IsPairValue(v);
    if (!complex && !IsNumber(v)) return UndefinedLike(v);
    Tvalue u = Exp(v);
    Tvalue r = ValueRecip(u);
    Tvalue sinh = ValueDiv(ValueSub(u, r), MakeReal(2));
    Tvalue cosh = ValueDiv(ValueAdd(u, r), MakeReal(2));
    if (token == tk::Sinh) return sinh;
    if (token == tk::Cosh) return cosh;
    return ValueDiv(sinh, cosh);
}

// Unlike Real(), IsNumber does not demote pairs, so any pair is undefined here. Arcsine and
// arccosine need |x| <= 1, and the result comes back in degrees when AngleMode is 2.
Tvalue Inverse(int token, Tvalue v) {
    if (!IsNumber(v)) return MakeUndefined(kNumber);
    Extended x = v.Value;
    bool arcTan = token == tk::Arctan || token == tk::Atan;
    if (!arcTan && std::fabs(x) > 1) return MakeUndefined(kNumber);
    bool arcSin = token == tk::Arcsin || token == tk::Asin;
    Extended r = arcTan ? AtanE(x) : arcSin ? AsinE(x) : AcosE(x);
    return Normalise(MakeReal(FromRadians(r)));
}

Tvalue Sqrt(Tvalue v) {
    if (!Real(v)) return MakeUndefined(kNumber);
    // Values down to -kSnapTolerance count as zero through fmax, so a slightly negative rounding
    // result gives 0 rather than undefined.
    if (v.Value >= -kSnapTolerance) return MakeReal(std::sqrt(std::fmax(v.Value, Extended(0))));
    // Only complex mode together with AllowSqrtN gives an imaginary root, for example sqrt(-4) =
    // (0, 2).
    if (Settings().ComplexMode && Settings().AllowSqrtN) return MakePair(0, std::sqrt(-v.Value));
    return MakeUndefined(kNumber);
}

Tvalue Cbrt(Tvalue v) {
    if (!Real(v)) return MakeUndefined(kNumber);
    // cbrt accepts negatives: -8 gives -2.
    return MakeReal(std::cbrt(v.Value));
}

Tvalue Abs(Tvalue v) {
    if (IsNumber(v)) return MakeReal(std::fabs(v.Value));
    // A pair's magnitude is its length: (3, 4) gives 5.
    if (IsPairValue(v)) return Normalise(MakeReal(std::hypot(v.Value, v.Ivalue)));
    return MakeUndefined(kNumber);
}

Tvalue Sign(Tvalue v) {
    if (IsNumber(v)) return MakeReal(SignOf(v.Value));
    // A non-number, non-pair input gives an undefined value of the same dimension.
    if (!IsPairValue(v)) return MakeUndefined(v.dimension);
    Extended length = std::hypot(v.Value, v.Ivalue);
    // A pair shorter than the tolerance has no direction, so (0, 0) is returned. Any other pair
    // becomes its unit vector.
    if (length < kSnapTolerance) return MakePair(0, 0);
    return Normalise(MakePair(v.Value / length, v.Ivalue / length));
}

// Int floors and Round floors x + 0.5, so 2.5 gives 3 and -2.5 gives -2. Frc is v minus the floor,
// so -1.25 gives 0.75. Pairs are rounded component by component.
Tvalue Rounding(int token, Tvalue v) {
    if (!v.effective || (v.dimension != kNumber && v.dimension != kPair)) return MakeUndefined(v.dimension);
    Extended shift = token == tk::Round ? 0.5L : 0;
    Tvalue r = v;
    r.Value = FloorE(v.Value + shift);
    if (v.dimension == kPair) r.Ivalue = FloorE(v.Ivalue + shift);
    return token == tk::Frc ? ValueSub(v, r) : r;
}

Tvalue Conj(Tvalue v) {
    // Anything that is not an effective pair is returned unchanged.
    if (IsPairValue(v)) v.Ivalue = -v.Ivalue;
    return v;
}

Tvalue Factorial(Tvalue v) {
    // The argument is rounded half up before the product is formed, so 4.6 gives 5! = 120. Values
    // in [0, 1.5) give 1 because the loop never runs.
    if (!Real(v) || v.Value < 0 || v.Value > 1750) return MakeUndefined(kNumber);
    Extended p = 1;
    for (int k = 2, n = RoundHalfUp(v.Value); k <= n; ++k) p *= k;
    return Normalise(MakeReal(p));
}

Tvalue Degree(Tvalue v) {
    if (!Real(v)) return MakeUndefined(kNumber);
    // In degree mode the value is already an angle and passes through. Otherwise it is converted
    // from degrees to radians, so 180 gives pi.
    return MakeReal(Settings().AngleMode == 2 ? v.Value : v.Value * kPi / 180);
}

Tvalue Roll(Tvalue v) {
    // Gives the unit pair (cos a, sin a) for the angle in the current angle mode.
    if (!Real(v)) return MakeUndefined(kPair);
    Extended a = ToRadians(v.Value);
    return MakePair(CosE(a), SinE(a));
}

Tvalue Mod(Tvalue a, Tvalue b) {
    if (!Real(a) || !Real(b)) return MakeUndefined(kNumber);
    // Operands at or beyond the int32 range are undefined.
    if (std::fabs(a.Value) >= 2147483647 || std::fabs(b.Value) >= 2147483647) return MakeUndefined(kNumber);
    long long d = RoundHalfUp(b.Value);
    if (d == 0) return MakeUndefined(kNumber);
    long long n = RoundHalfUp(a.Value);
    long long m = n % d;
    // The result takes the sign of the divisor. For -7 mod 3, C++ gives -1, and the signs differ,
    // so 3 is added to give 2. 7 mod -3 gives 1 - 3 = -2.
    if (m != 0 && ((n < 0) != (d < 0))) m += d;
    return MakeReal(Extended(m));
}

// chosen is the 1-based index of the winner, or 0. A non-number argument, a pair included, aborts
// with undefined. Undefined numbers are skipped, and the strict comparison keeps the first of
// equal values. If no argument is effective, the result is undefined with chosen 0.
Tvalue Extreme(bool maximum, const Tvalue* args, int count, int& chosen) {
    chosen = 0;
    Tvalue best = MakeUndefined(kNumber);
    for (int k = 0; k < count; ++k) {
        if (args[k].dimension != kNumber) {
            chosen = 0;
            return MakeUndefined(kNumber);
        }
        if (!args[k].effective) continue;
        bool better = !best.effective || (maximum ? args[k].Value > best.Value : args[k].Value < best.Value);
        if (better) best = args[k], chosen = k + 1;
    }
    return best;
}

}  // namespace

// Tan is sin/cos on the same argument, and Unit shares Sign. Log is natural in LogMode 2 and base
// 10 otherwise. An unknown token gives an undefined number.
Tvalue ApplyUnary(int token, Tvalue v) {
    switch (token) {
    case tk::Sin:
    case tk::Cos: return SinCos(token, v);
    case tk::Tan: return ValueDiv(SinCos(tk::Sin, v), SinCos(tk::Cos, v));
    case tk::Sinh:
    case tk::Cosh:
    case tk::Tanh: return Hyperbolic(token, v);
    case tk::Asin: case tk::Acos: case tk::Atan:
    case tk::Arcsin: case tk::Arccos: case tk::Arctan: return Inverse(token, v);
    case tk::Exp: return Exp(v);
    case tk::Ln: return Ln(v);
    case tk::Log: return Settings().LogMode == 2 ? Ln(v) : Log(MakeReal(10), v);
    case tk::Sqrt: return Sqrt(v);
    case tk::Cbrt: return Cbrt(v);
    case tk::Abs: return Abs(v);
    case tk::Sign:
    case tk::Unit: return Sign(v);
    case tk::Int:
    case tk::Round:
    case tk::Frc: return Rounding(token, v);
    case tk::Conj: return Conj(v);
    case tk::Not: return ValueNot(v);
    case tk::UnaryMinus: return ValueNeg(v);
    case tk::DotX: return XOf(v);
    case tk::DotY: return YOf(v);
    case tk::Factorial: return Factorial(v);
    case tk::Degree: return Degree(v);
    case tk::Roll: return Roll(v);
    default: return MakeUndefined(kNumber);
    }
}

// SwappedPower raises right to the left power, and Log2 takes left as the base. An unknown token
// gives an undefined number.
Tvalue ApplyBinary(int token, Tvalue left, Tvalue right) {
    switch (token) {
    case tk::Plus: return ValueAdd(left, right);
    case tk::Minus: return ValueSub(left, right);
    case tk::Mul: return ValueMul(left, right);
    case tk::Scale: return ValueScale(left, right);
    case tk::Div: return ValueDiv(left, right);
    case tk::Power: return ValuePower(left, right);
    case tk::SwappedPower: return ValuePower(right, left);
    case tk::Less: return ValueLess(left, right);
    case tk::Greater: return ValueGreater(left, right);
    case tk::LessEq: return ValueLessEq(left, right);
    case tk::GreaterEq: return ValueGreaterEq(left, right);
    case tk::Equal: return ValueEqual(left, right);
    case tk::NotEqual: return ValueNotEqual(left, right);
    case tk::And: return ValueAnd(left, right);
    case tk::Or: return ValueOr(left, right);
    case tk::CPS: return PairOf(left, right);
    case tk::Mod: return Mod(left, right);
    case tk::Log2: return Log(left, right);
    default: return MakeUndefined(kNumber);
    }
}

Tvalue ApplyVariadic(int token, const Tvalue* args, int count, int& chosen) {
    // chosen is reset before dispatch, so only Max, Min and Caseno report a choice.
    chosen = 0;
    switch (token) {
    case tk::Max: return Extreme(true, args, count, chosen);
    case tk::Min: return Extreme(false, args, count, chosen);
    case tk::Execno: {
        int k = 0;
        while (k < count && !args[k].effective) ++k;
        return MakeReal(k + 1);
    }
    case tk::Caseno: {
        if (count < 1 || !IsNumber(args[0])) return MakeUndefined(kNumber);
        // The first argument, rounded half up, picks among the rest. With four arguments a
        // selector of 2.4 gives args[2], and a selector outside 1..count-1 is undefined.
        int k = RoundHalfUp(args[0].Value);
        if (k < 1 || k > count - 1) return MakeUndefined(kNumber);
        chosen = k;
        return args[k];
    }
    default: return MakeUndefined(kNumber);
    }
}

}  // namespace veltar
