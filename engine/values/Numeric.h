#pragma once
// Numeric routines shared by the whole program.

#include "engine/values/Extended.h"

#include <cstdint>

namespace veltar {

Extended FloorE(Extended x);              // largest integer not above x + 1e-17
std::int32_t RoundHalfUp(Extended x);     // FloorE(x + 0.5); 0 when |x| >= 2147483646
Extended SnapInt(Extended x);             // integer part when within 1e-17 of it, else x
bool NearlyEqual(Extended a, Extended b); // |b - a| <= 1e-7
bool NearZero(Extended x);                // |x| < 1e-11
int SignOf(Extended x);                   // 1, -1 or 0

struct RationalApproxResult {
    bool ok = false;
    Extended numerator = 0;
    Extended denominator = 1;
};
// Continued-fraction approximation used to show numbers as fractions.
RationalApproxResult RationalApprox(Extended x);

} // namespace veltar
