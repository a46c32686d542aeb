/*
 * Helpers for comparing Tvalues in tests: dimension and existence must match exactly, and the two
 * numbers are compared only when both values exist. On failure a scoped trace prints both values,
 * each with its dimension, both components to 20 digits and its existence.
 */
#pragma once
// Comparing values in tests: dimension and existence exactly, the numbers
// within a relative tolerance where the value exists.

#include "engine/values/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace veltar::expect {

inline std::string Describe(const Tvalue& v) {
    std::ostringstream out;
    out.precision(20);
    out << "{dim " << int(v.dimension) << ", " << v.Value << ", " << v.Ivalue << ", "
        << (v.effective ? "effective" : "undefined") << "}";
    return out.str();
}

inline bool Close(Extended actual, Extended expected, Extended tolerance) {
    // The tolerance is absolute when |expected| ≤ 1 and relative above that; with 1e-15 and an
    // expected value of 1e8, the allowed difference is 1e-7.
    return std::fabs(actual - expected) <= tolerance * std::fmax(1.0L, std::fabs(expected));
}

inline void ExpectValue(const Tvalue& actual, const Tvalue& expected, Extended tolerance) {
    SCOPED_TRACE("actual " + Describe(actual) + ", expected " + Describe(expected));
    EXPECT_EQ(actual.dimension, expected.dimension);
    EXPECT_EQ(actual.effective, expected.effective);
    // The numbers of an undefined value carry no meaning, so they are skipped.
    if (actual.effective && expected.effective) {
        EXPECT_TRUE(Close(actual.Value, expected.Value, tolerance));
        EXPECT_TRUE(Close(actual.Ivalue, expected.Ivalue, tolerance));
    }
}

} // namespace veltar::expect
