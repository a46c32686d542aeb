/*
 * Pins the numeric helpers with tables: rounding to a 32-bit integer, floor and integer snapping
 * that absorb tiny distances to an integer, tolerance comparisons, sign and recovery of simple
 * fractions. The tables put each threshold between two rows, one on either side.
 */
#include "engine/values/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace veltar {
namespace {

// Result varies with the routine under test: int32, Extended or int.
template <typename Result> struct RoutineCase {
    const char* name;
    Extended x;
    Result expected;
};

const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// Ties go toward plus infinity, so -2.5 gives -2. Results outside the accepted range, and NaN,
// come back as 0. The upper edge lies between 2147483645.4 and 2147483646.
TEST(RoundHalfUp, Table) {
    const RoutineCase<std::int32_t> cases[] = {
        {"half rounds up", 2.5L, 3},
        {"negative half rounds up", -2.5L, -2},
        {"below half", 2.4999L, 2},
        {"negative", -2.6L, -3},
        {"just under half reaches it through the nudge", 2.5L - 1e-18L, 3},
        {"far out of range", 3e9L, 0},
        {"first value out of range", 2147483646.0L, 0},
        {"negative out of range", -2147483646.0L, 0},
        {"largest in range", 2147483645.4L, 2147483645},
        {"NaN", kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.x), c.expected) << c.name;
}

// 3 - 1e-18 floors to 3 but 3 - 1e-15 floors to 2, so the snapping distance lies between those two
// gaps.
TEST(FloorE, Table) {
    const RoutineCase<Extended> cases[] = {
        {"negative", -3.2L, -4},
        {"positive", 3.7L, 3},
        {"integer", 5, 5},
        {"just below an integer is snapped up", 3 - 1e-18L, 3},
        {"clearly below an integer", 3 - 1e-15L, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(FloorE(c.x), c.expected) << c.name;
}

// Only a value just beyond an integer, away from zero, is pulled back onto it. 5 - 1e-18 stays as
// it is because its integer part is 4.
TEST(SnapInt, Table) {
    const RoutineCase<Extended> cases[] = {
        {"just above an integer", 5 + 1e-18L, 5},
        {"just below a negative integer", -5 - 1e-18L, -5},
        {"fraction stays", 5.1L, 5.1L},
        {"just below an integer is not its integer part", 5 - 1e-18L, 5 - 1e-18L},
    };
    for (const auto& c : cases) EXPECT_EQ(SnapInt(c.x), c.expected) << c.name;
}

// From these rows, the NearlyEqual tolerance lies between 5e-8 and 1e-7, and NearZero's bound lies
// between 9e-12 and 1e-11. NaN is never near zero.
TEST(Tolerances, NearlyEqualAndNearZero) {
    EXPECT_TRUE(NearlyEqual(1, 1.00000005L));
    EXPECT_TRUE(NearlyEqual(0, -1e-7L));
    EXPECT_FALSE(NearlyEqual(1, 1.0000002L));
    EXPECT_FALSE(NearlyEqual(0, 2e-7L));
    EXPECT_TRUE(NearZero(-9e-12L));
    EXPECT_FALSE(NearZero(1e-11L));
    EXPECT_FALSE(NearZero(kNaN));
}

TEST(SignOf, Table) {
    const RoutineCase<int> cases[] = {
        {"positive", 0.001L, 1}, {"negative", -7, -1}, {"zero", 0, 0}, {"negative zero", -0.0L, 0}};
    for (const auto& c : cases) EXPECT_EQ(SignOf(c.x), c.expected) << c.name;
}

struct FractionCase {
    const char* name;
    Extended x;
    bool ok;
    Extended numerator;
    Extended denominator;
};

// Failed cases still expect numerator 0 over denominator 1. Values within the tolerance of a
// fraction, such as 2/7 + 1e-9, return that fraction, and 1e-8 reads as 0/1.
TEST(RationalApprox, Table) {
    const FractionCase cases[] = {
        {"three quarters", 0.75L, true, 3, 4},
        {"negative one and a half", -1.5L, true, -3, 2},
        {"one half", 0.5L, true, 1, 2},
        {"one third", 1.0L / 3, true, 1, 3},
        {"decimal fraction", 0.333L, true, 333, 1000},
        {"integer", 7, true, 7, 1},
        {"zero", 0, true, 0, 1},
        {"tiny value reads as zero", 1e-8L, true, 0, 1},
        {"near a fraction within the tolerance", 2.0L / 7 + 1e-9L, true, 2, 7},
        {"irrational", std::sqrt(2.0L), false, 0, 1},
        {"NaN", kNaN, false, 0, 1},
    };
    for (const auto& c : cases) {
        // Numerator and denominator are compared even when ok is false, so a failing result must
        // carry 0 and 1.
        const RationalApproxResult r = RationalApprox(c.x);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        EXPECT_EQ(r.numerator, c.numerator) << c.name;
        EXPECT_EQ(r.denominator, c.denominator) << c.name;
    }
}

} // namespace
} // namespace veltar
