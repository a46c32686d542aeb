#pragma once
// Number texts of the caption expression forms.

#include "engine/values/Value.h"

#include <QString>

namespace veltar {

// The general format with `digits` significant digits (clamped to 1..18):
// the value rounded to that many digits, trailing zeros and an unneeded point
// removed; fixed notation from 1E-4 up to `digits` digits before the point,
// otherwise scientific with "E", "-" only for a negative exponent and no
// leading zeros in it.  Examples at 5 digits: 0.33333, 12346, 1.2346E5, 1E-5.
QString GeneralNumberText(Extended v, int digits);

// One component of an expression value: "0" when |v| × 10^digits < 1,
// otherwise GeneralNumberText.
QString ComponentText(Extended v, int digits);

// A defined value as the caption writes it: a number; a pair "(x,y)"; or,
// when asComplex, a complex number a+bi ("i", "-i", "2i", "1-3i", "0").
QString ValueText(const Tvalue& v, int digits, bool asComplex);

} // namespace veltar
