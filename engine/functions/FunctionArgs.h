#pragma once
// Argument kinds shared by the files of the function library.

#include "engine/values/Numeric.h"
#include "engine/values/Value.h"

#include <cmath>
#include <optional>

namespace veltar::detail {

// Magnitude from which an integer argument is refused.
inline constexpr Extended kIntegerArgumentLimit = 2147483647.0L;

inline bool IsNumber(const Tvalue& v) {
    return v.effective && v.dimension == kNumber;
}
inline bool IsPairValue(const Tvalue& v) {
    return v.effective && v.dimension == kPair;
}

// Kind R: an effective number; while ComplexMode is on a pair with no
// imaginary part counts (it is demoted in place).
inline bool RealArgument(Tvalue& v) {
    v = DemoteComplex(v);
    return IsNumber(v);
}

// An integer argument: kind R with magnitude below 2147483647, rounded half up;
// nothing when the argument is refused.
inline std::optional<int> IntegerArgument(Tvalue v) {
    if (!RealArgument(v) || !(std::fabs(v.Value) < kIntegerArgumentLimit)) return std::nullopt;
    return RoundHalfUp(v.Value);
}

} // namespace veltar::detail
