/*
 * Elementary functions on single values. Each one reads Settings() on every call, so a change to
 * ComplexMode, AngleMode, LogMode or AllowSqrtN takes effect at the next evaluation. Real paths
 * use the FastMath *E functions and Normalise. Complex sine, cosine and the hyperbolic functions
 * all go through Exponential. Tangent, tanh and logarithms to a base are quotients built with
 * ValueDiv.
 */
#include "engine/functions/ElementaryFunctions.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/FastMath.h"
#include "engine/functions/FunctionArgs.h"

#include <cmath>

namespace veltar::detail {
namespace {

// Exponential refuses a first component above this.
constexpr Extended kExpLimit = 1033.62L;

Tvalue UndefinedLike(const Tvalue& v) {
    // A pair only when complex mode is on and the argument itself is a pair.
    return MakeUndefined(Settings().ComplexMode && v.dimension == kPair ? kPair : kNumber);
}

Extended ToRadians(Extended x) {
    // AngleMode 2 converts degrees to radians; every other mode passes the value through.
    return Settings().AngleMode == 2 ? x * kPi / 180 : x;
}
Extended FromRadians(Extended x) {
    return Settings().AngleMode == 2 ? x * 180 / kPi : x;
}

bool IsComplexArgument(const Tvalue& v) {
    return Settings().ComplexMode && IsPairValue(v);
}

// exp(i z) and its reciprocal, the two halves of the complex sine and cosine.
void ComplexUnitExp(const Tvalue& z, Tvalue& u, Tvalue& v) {
    // i · (a + bi) = -b + ai, hence the pair (-Ivalue, Value).
    u = Exponential(MakePair(-z.Ivalue, z.Value));
    v = ValueRecip(u);
}

} // namespace

Tvalue SinCos(int token, Tvalue v) {
    if (IsComplexArgument(v)) {
        Tvalue u, r;
        ComplexUnitExp(v, u, r);
        // cos z = (e^{iz} + e^{-iz}) / 2, and sin z = (e^{iz} - e^{-iz}) / (2i), with 2i as the
        // pair (0, 2).
        if (token == tk::Cos) return ValueDiv(ValueAdd(u, r), MakeReal(2));
        return ValueDiv(ValueSub(u, r), MakePair(0, 2));
    }
    if (!IsNumber(v)) return UndefinedLike(v);
    Extended a = ToRadians(v.Value);
    return Normalise(MakeReal(token == tk::Sin ? SinE(a) : CosE(a)));
}

Tvalue Tangent(Tvalue v) {
    // Undefined whenever either part is, or when ValueDiv refuses the quotient.
    return ValueDiv(SinCos(tk::Sin, v), SinCos(tk::Cos, v));
}

Tvalue Hyperbolic(int token, Tvalue v) {
    // Real and complex arguments share the path through Exponential, so a first component above
    // kExpLimit makes all three undefined.
    if (!IsComplexArgument(v) && !IsNumber(v)) return UndefinedLike(v);
    Tvalue u = Exponential(v);
    Tvalue r = ValueRecip(u);
    Tvalue sinh = ValueDiv(ValueSub(u, r), MakeReal(2));
    Tvalue cosh = ValueDiv(ValueAdd(u, r), MakeReal(2));
    if (token == tk::Sinh) return sinh;
    if (token == tk::Cosh) return cosh;
    return ValueDiv(sinh, cosh);
}

Tvalue InverseTrig(int token, Tvalue v) {
    if (!IsNumber(v)) return MakeUndefined(kNumber);
    Extended x = v.Value;
    bool arcTan = token == tk::Arctan || token == tk::Atan;
    // arcsin and arccos refuse |x| > 1; arctan accepts any number.
    if (!arcTan && std::fabs(x) > 1) return MakeUndefined(kNumber);
    bool arcSin = token == tk::Arcsin || token == tk::Asin;
    // A token that is neither an arctan nor an arcsin spelling is taken as arccos.
    Extended r = arcTan ? AtanE(x) : arcSin ? AsinE(x) : AcosE(x);
    return Normalise(MakeReal(FromRadians(r)));
}

Tvalue Exponential(Tvalue v) {
    // The limit is tested on Value before the kind is looked at, so for a pair it bounds the real
    // part.
    if (!v.effective || v.Value > kExpLimit) return UndefinedLike(v);
    if (v.dimension == kNumber) return Normalise(MakeReal(ExpE(v.Value)));
    if (IsComplexArgument(v)) return ComplexExp(v);
    // A pair while complex mode is off.
    return MakeUndefined(kNumber);
}

Tvalue Logarithm(Tvalue v) {
    if (Settings().ComplexMode) {
        // In complex mode every effective number or pair is promoted and the result is always of
        // pair kind.
        if (!v.effective || (v.dimension != kNumber && v.dimension != kPair)) return MakeUndefined(kPair);
        return ComplexLn(PromoteComplex(v));
    }
    if (!RealArgument(v)) return MakeUndefined(kNumber);
    return RealLn(v.Value);
}

Tvalue LogarithmByMode(Tvalue v) {
    // Otherwise the base-10 logarithm, computed as ln x / ln 10.
    return Settings().LogMode == 2 ? Logarithm(v) : LogarithmToBase(MakeReal(10), v);
}

Tvalue LogarithmToBase(Tvalue base, Tvalue x) {
    if (!base.effective || !x.effective) return MakeUndefined(kNumber);
    // Base 1 gives a zero divisor ln 1, which ValueDiv handles.
    return ValueDiv(Logarithm(x), Logarithm(base));
}

Tvalue SquareRoot(Tvalue v) {
    if (!RealArgument(v)) return MakeUndefined(kNumber);
    // Values up to kSnapTolerance below zero are clamped to 0, so rounding noise does not make the
    // root undefined.
    if (v.Value >= -kSnapTolerance) return MakeReal(std::sqrt(std::fmax(v.Value, Extended(0))));
    // For example -4 gives (0, 2).
    if (Settings().ComplexMode && Settings().AllowSqrtN) return MakePair(0, std::sqrt(-v.Value));
    return MakeUndefined(kNumber);
}

// The library cube root is exact for perfect cubes, where x^(1/3) by
// logarithms would miss by an ulp; both agree with -(-x)^(1/3) for negatives.
Tvalue CubeRoot(Tvalue v) {
    if (!RealArgument(v)) return MakeUndefined(kNumber);
    return MakeReal(std::cbrt(v.Value));
}

Tvalue Magnitude(Tvalue v) {
    if (IsNumber(v)) return MakeReal(std::fabs(v.Value));
    if (IsPairValue(v)) return Normalise(MakeReal(std::hypot(v.Value, v.Ivalue)));
    return MakeUndefined(kNumber);
}

Tvalue SignOrUnit(Tvalue v) {
    if (IsNumber(v)) return MakeReal(SignOf(v.Value));
    if (!IsPairValue(v)) return MakeUndefined(v.dimension);
    Extended length = std::hypot(v.Value, v.Ivalue);
    // A near-zero pair gives (0, 0) instead of dividing by its length.
    if (length < kSnapTolerance) return MakePair(0, 0);
    return Normalise(MakePair(v.Value / length, v.Ivalue / length));
}

Tvalue Rounding(int token, Tvalue v) {
    if (!v.effective || (v.dimension != kNumber && v.dimension != kPair)) return MakeUndefined(v.dimension);
    // round floors x + 0.5, so -2.5 gives -2; int floors, and frc is v - floor(v), so frc(-0.25) =
    // 0.75.
    Extended shift = token == tk::Round ? 0.5L : 0;
    Tvalue r = v;
    r.Value = FloorE(v.Value + shift);
    if (v.dimension == kPair) r.Ivalue = FloorE(v.Ivalue + shift);
    return token == tk::Frc ? ValueSub(v, r) : r;
}

Tvalue Conjugate(Tvalue v) {
    // Anything that is not an effective pair is returned unchanged.
    if (IsPairValue(v)) v.Ivalue = -v.Ivalue;
    return v;
}

} // namespace veltar::detail
