/*
 * Fills columns lo..hi of a result row by applying one token to each column. Where both operands
 * are effective numbers it uses a direct lambda, and for every other column it calls ApplyBinary
 * or ApplyUnary. FastBinaryRow and FastUnaryRow choose the lambda by token. In complex mode, or
 * for a token with no lambda, they return false and write nothing, so the caller runs its general
 * loop. Every lambda except those for UnaryMinus and Abs sends its result through Number.
 */
#include "engine/RowKernels.h"

#include "engine/EngineSettings.h"
#include "engine/FastMath.h"
#include "engine/Functions.h"
#include "engine/Tokens.h"

#include <cmath>

namespace veltar::detail {
namespace {

inline bool IsNumber(const Tvalue& v) { return v.effective && v.dimension == kNumber; }

// Normalise() for an effective number.
inline Tvalue Number(Extended v) {
    Tvalue r;
    r.dimension = kNumber;
    r.Ivalue = 0;
    // Magnitudes below kOverflowLimit stay effective, and those at or below kUnderflowLimit are
    // flushed to zero. Anything else is marked not effective, including NaN because its comparison
    // fails. Such a value keeps its number only when finite, so an infinity or a NaN is stored as
    // 0.
    const Extended m = std::fabs(v);
    if (m < kOverflowLimit) {
        r.Value = m <= kUnderflowLimit ? 0 : v;
        r.effective = true;
    } else {
        r.Value = std::isfinite(v) ? v : 0;
        r.effective = false;
    }
    return r;
}

template <typename Op>
void Binary(int token, RowView a, RowView b, TAValue& r, int lo, int hi, Op op) {
    for (int c = lo; c <= hi; ++c) {
        const Tvalue &p = a[c], &q = b[c];
        // RowView reads column first of a constant operand for every c, so a constant row combines
        // with each column of the other operand.
        r.D(c) = IsNumber(p) && IsNumber(q) ? op(p.Value, q.Value) : ApplyBinary(token, p, q);
    }
}

template <typename Op>
void Unary(int token, RowView a, TAValue& r, int lo, int hi, Op op) {
    for (int c = lo; c <= hi; ++c) {
        const Tvalue& p = a[c];
        r.D(c) = IsNumber(p) ? op(p.Value) : ApplyUnary(token, p);
    }
}

// Divides by multiplying with a normalised reciprocal. A divisor within kNearlyEqual of zero, or
// one whose reciprocal overflows Number, gives an undefined number rather than a result.
Tvalue Divide(Extended a, Extended b) {
    if (std::fabs(b) <= kNearlyEqual) return MakeUndefined(kNumber);
    Tvalue reciprocal = Number(1 / b);
    if (!reciprocal.effective) return MakeUndefined(kNumber);
    return Number(a * reciprocal.Value);
}

}  // namespace

bool FastBinaryRow(int token, RowView a, RowView b, TAValue& r, int lo, int hi) {
    if (Settings().ComplexMode) return false;
    switch (token) {
    case tk::Plus: Binary(token, a, b, r, lo, hi, [](Extended p, Extended q) { return Number(p + q); }); break;
    case tk::Minus: Binary(token, a, b, r, lo, hi, [](Extended p, Extended q) { return Number(p + -q); }); break;
    case tk::Mul:
    case tk::Scale: Binary(token, a, b, r, lo, hi, [](Extended p, Extended q) { return Number(q * p); }); break;
    case tk::Div: Binary(token, a, b, r, lo, hi, Divide); break;
    default: return false;
    }
    // Each column was written separately, so the result must not stay flagged constant: RowView
    // would then return only its first column.
    r.constance = false;
    return true;
}

bool FastUnaryRow(int token, RowView a, TAValue& r, int lo, int hi) {
    if (Settings().ComplexMode) return false;
    // With AngleMode 2 the Sin and Cos arguments are converted from degrees, for example 180
    // becomes kPi, before SinE or CosE runs.
    const bool degrees = Settings().AngleMode == 2;
    auto radians = [degrees](Extended x) { return degrees ? x * kPi / 180 : x; };
    switch (token) {
    case tk::Sin: Unary(token, a, r, lo, hi, [&](Extended x) { return Number(SinE(radians(x))); }); break;
    case tk::Cos: Unary(token, a, r, lo, hi, [&](Extended x) { return Number(CosE(radians(x))); }); break;
    case tk::UnaryMinus: Unary(token, a, r, lo, hi, [](Extended x) { return MakeReal(-x); }); break;
    case tk::Abs: Unary(token, a, r, lo, hi, [](Extended x) { return MakeReal(std::fabs(x)); }); break;
    default: return false;
    }
    r.constance = false;
    return true;
}

}  // namespace veltar::detail
