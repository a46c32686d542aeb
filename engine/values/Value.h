#pragma once
// Tvalue: the one value type of the expression engine, its constructors and
// the arithmetic, comparison and logic operators of the expression language.
//
// A value is a number (dimension 1), a pair (dimension 2: a point or vector,
// or a complex number while ComplexMode is on), "no type" (dimension 0, the
// result of an operand-type misfit) or the sign-less zero (dimension 255,
// which takes the dimension of whatever it is added to).  `effective` false
// means undefined: an ordinary value that propagates and is simply not drawn.
//
// Every operator is total: no exception leaves it, and it never returns an
// effective value with an infinite or NaN component (see normalise()).

#include "engine/values/Extended.h"

#include <cstdint>
#include <vector>

namespace veltar {

// The two small members come last: 48 bytes instead of 64 with the padding
// that two 16-byte aligned members between them would need.
struct Tvalue {
    Extended Value = 0;
    Extended Ivalue = 0;
    std::uint8_t dimension = 1;
    bool effective = false;
};
static_assert(sizeof(Tvalue) <= 48);

struct TpointE {
    Extended x = 0;
    Extended y = 0;
};

// Argument lists of the built-in functions.
using TarrayValue = std::vector<Tvalue>;

// Dimension codes.
inline constexpr std::uint8_t kNoType = 0;
inline constexpr std::uint8_t kNumber = 1;
inline constexpr std::uint8_t kPair = 2;
inline constexpr std::uint8_t kAnyZero = 255;

// Tolerances and ranges shared by the whole program.
inline constexpr Extended kSnapTolerance = 1e-17L;
inline constexpr Extended kNearZero = 1e-11L;
inline constexpr Extended kNearlyEqual = 1e-7L;
inline constexpr Extended kUnderflowLimit = 1e-2415L;
inline constexpr Extended kOverflowLimit = 1e2415L;
inline constexpr Extended kPi = 3.1415926535897932385L;

// ---- constructors -------------------------------------------------------
Tvalue MakeUndefined(int dim); // dim above 2 becomes 1
Tvalue MakeReal(Extended x);
Tvalue MakePair(Extended x, Extended y);
Tvalue MakeTruth(bool b);          // 1 where true, undefined where false
Tvalue MakeAnyZero();              // SZERO: effective 0 of dimension 255
Tvalue ToValue(const TpointE& p);  // the effective pair (x, y)
Tvalue PairOf(Tvalue a, Tvalue b); // the expression (a, b)
Tvalue XOf(Tvalue v);              // .x
Tvalue YOf(Tvalue v);              // .y

// ---- normalisation and complex helpers -----------------------------------
// Magnitudes <= 1e-2415 become 0; >= 1e2415 make the value undefined with its
// numbers kept; an infinite or NaN component gives MakeUndefined(dimension).
Tvalue Normalise(Tvalue v);
// While ComplexMode is on, an effective pair with |imaginary part| < 1e-17 reads as a number.
Tvalue DemoteComplex(Tvalue v);
// A number becomes the pair (v, 0); an undefined number becomes MakeUndefined(2).
Tvalue PromoteComplex(Tvalue v);

// ---- operators (left operand first) --------------------------------------
Tvalue ValueNeg(Tvalue a);
Tvalue ValueAdd(Tvalue a, Tvalue b);
Tvalue ValueSub(Tvalue a, Tvalue b);
Tvalue ValueMul(Tvalue a, Tvalue b);   // ·
Tvalue ValueScale(Tvalue a, Tvalue b); // ×
Tvalue ValueRecip(Tvalue a);
Tvalue ValueDiv(Tvalue a, Tvalue b);
Tvalue ValuePower(Tvalue a, Tvalue b);
Tvalue ValueLess(Tvalue a, Tvalue b);
Tvalue ValueGreater(Tvalue a, Tvalue b);
Tvalue ValueLessEq(Tvalue a, Tvalue b);
Tvalue ValueGreaterEq(Tvalue a, Tvalue b);
Tvalue ValueEqual(Tvalue a, Tvalue b);
Tvalue ValueNotEqual(Tvalue a, Tvalue b);
Tvalue ValueAnd(Tvalue a, Tvalue b);
Tvalue ValueOr(Tvalue a, Tvalue b);
Tvalue ValueNot(Tvalue a);

// Real power of a non-negative base (the core of ValuePower for numbers).
Tvalue RealPower(Extended x, Extended e);
// Complex product, logarithm and exponential on pairs; used by the operators
// above and by the function library.  Undefined operands give MakeUndefined(2).
Tvalue ComplexMul(Tvalue a, Tvalue b);
// (ln|z|, arg z) with arg in the range AngleArea selects; the number ln|z| when
// |arg z| < 1e-11; undefined for z = 0.  Numbers are read as (x, 0).
Tvalue ComplexLn(Tvalue z);
Tvalue ComplexExp(Tvalue z); // (e^a cos b, e^a sin b); undefined when a > 1033.62
// Real logarithm and exponential with the language's domains (undefined outside).
Tvalue RealLn(Extended x);
Tvalue RealExp(Extended x);

} // namespace veltar
