/*
 * Table-driven tests of value arithmetic: each case carries the engine settings, an operation, its
 * operands and the expected Tvalue, and the case name becomes the parameter's test name. The
 * fixture applies each case's settings before the call and resets them when the case ends, so
 * complex mode and angle settings do not leak from one case into the next. All comparisons use the
 * shared helper with a tolerance of 1e-15.
 */
#include "engine/values/Value.h"
#include "engine/evaluation/EngineSettings.h"

#include "ValueExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace veltar {
namespace {

const EngineSettings kReal{};
const EngineSettings kComplex{.ComplexMode = true};
// AngleArea 2 moves the angles of complex logarithms into a signed range, so ln(-i) gives -π/2
// here instead of 1.5π.
const EngineSettings kComplexSigned{.ComplexMode = true, .AngleArea = 2};

Tvalue N(Extended x) {
    return MakeReal(x);
}
Tvalue P(Extended x, Extended y) {
    return MakePair(x, y);
}
// MakeUndefined clamps dimensions above 2 to 1 and clears both numbers.
Tvalue U(int dim) {
    return MakeUndefined(dim);
}

const Extended kSqrt2 = std::sqrt(2.0L);
const Extended kSqrt3 = std::sqrt(3.0L);
const Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

void ExpectValue(const Tvalue& actual, const Tvalue& expected) {
    expect::ExpectValue(actual, expected, 1e-15L);
}

class SettingsFixture {
protected:
    // Settings are reset before the assignment and again in the destructor, once each case is
    // done.
    void Apply(const EngineSettings& settings) {
        ResetEngineSettings();
        Settings() = settings;
    }
    ~SettingsFixture() { ResetEngineSettings(); }
};

// ---- binary operators ----------------------------------------------------------

struct BinaryCase {
    const char* name;
    EngineSettings settings;
    Tvalue (*op)(Tvalue, Tvalue);
    Tvalue a;
    Tvalue b;
    Tvalue expected;
};

// The settings base is destroyed after each case, and its destructor restores the default
// settings.
class BinaryOperatorTest : public ::testing::TestWithParam<BinaryCase>, protected SettingsFixture {};

TEST_P(BinaryOperatorTest, GivesExpectedValue) {
    const BinaryCase& c = GetParam();
    Apply(c.settings);
    ExpectValue(c.op(c.a, c.b), c.expected);
}

// Tiny divisors are refused: 1/1e-8 and 1/(-1e-7) are undefined, while 1/2e-7 gives 5000000.
// Dividing by a pair outside complex mode gives dimension 0. In complex mode (-5+10i)/(3+4i) =
// (25+50i)/25 = 1+2i.
const BinaryCase kDivisionCases[] = {
    {"OneByZero", kReal, ValueDiv, N(1), N(0), U(1)},
    {"OneByOneE8", kReal, ValueDiv, N(1), N(1e-8L), U(1)},
    {"OneByMinusOneE7", kReal, ValueDiv, N(1), N(-1e-7L), U(1)},
    {"OneByTwoE7", kReal, ValueDiv, N(1), N(2e-7L), N(5000000)},
    {"PairByNumberScales", kReal, ValueDiv, P(3, 4), N(2), P(1.5L, 2)},
    {"PairByZero", kReal, ValueDiv, P(3, 4), N(0), U(2)},
    {"ByPairWithoutComplexMode", kReal, ValueDiv, N(1), P(0, 1), U(0)},
    {"ByUndefined", kReal, ValueDiv, P(3, 4), U(1), U(2)},
    {"ComplexByI", kComplex, ValueDiv, N(1), P(0, 1), P(0, -1)},
    {"ComplexByComplex", kComplex, ValueDiv, P(-5, 10), P(3, 4), P(1, 2)},
    {"ComplexBySmallModulus", kComplex, ValueDiv, N(1), P(1e-4L, 0), U(2)},
};
INSTANTIATE_TEST_SUITE_P(Division, BinaryOperatorTest, ::testing::ValuesIn(kDivisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Operand order matters outside complex mode: a number times a pair scales the pair, but a pair
// times a number has no type. Two pairs give the dot product 1·3 + 2·4 = 11, or the complex
// product -5+10i in complex mode.
const BinaryCase kProductCases[] = {
    {"NumberScalesPair", kReal, ValueMul, N(2), P(3, 4), P(6, 8)},
    {"PairTimesNumberIsNoType", kReal, ValueMul, P(3, 4), N(2), U(0)},
    {"PairTimesNumberComplex", kComplex, ValueMul, P(3, 4), N(2), P(6, 8)},
    {"DotProduct", kReal, ValueMul, P(1, 2), P(3, 4), N(11)},
    {"ComplexProduct", kComplex, ValueMul, P(1, 2), P(3, 4), P(-5, 10)},
    {"PairTimesUndefinedPair", kReal, ValueMul, P(1, 2), U(2), U(2)},
    {"NumberTimesUndefinedPair", kReal, ValueMul, N(2), U(2), U(2)},
    {"OverflowIsUndefined", kReal, ValueMul, N(1e2000L), N(1e2000L), U(1)},
    {"UnderflowIsZero", kReal, ValueMul, N(1e-2000L), N(1e-2000L), N(0)},
    {"ScaleNumbers", kReal, ValueScale, N(2), N(3), N(6)},
    {"ScalePairByPairIsNoType", kReal, ValueScale, P(1, 2), P(3, 4), U(0)},
    {"ScalePairByPairComplex", kComplex, ValueScale, P(1, 2), P(3, 4), P(-5, 10)},
    {"ScaleOverflowingOperand", kReal, ValueScale, N(0), N(1e3000L), U(1)},
};
INSTANTIATE_TEST_SUITE_P(Product, BinaryOperatorTest, ::testing::ValuesIn(kProductCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An AnyZero on the left takes the dimension of the right operand, but not the other way round.
// 9e2414 + 9e2414 = 1.8e2415 is past the limit and becomes undefined, matching the Normalise cases
// below.
const BinaryCase kSumCases[] = {
    {"NumberPlusPairIsNoType", kReal, ValueAdd, N(1), P(0, 1), U(0)},
    {"NumberPlusPairComplex", kComplex, ValueAdd, N(1), P(0, 1), P(1, 1)},
    {"AnyZeroTakesPairDimension", kReal, ValueAdd, MakeAnyZero(), P(2, 3), P(2, 3)},
    {"AnyZeroOnlyAdaptsOnTheLeft", kReal, ValueAdd, P(2, 3), MakeAnyZero(), U(0)},
    {"UndefinedOperand", kReal, ValueAdd, N(1), U(1), U(1)},
    {"OverflowIsUndefined", kReal, ValueAdd, N(9e2414L), N(9e2414L), U(1)},
    {"PairDifference", kReal, ValueSub, P(5, 7), P(2, 3), P(3, 4)},
    {"NumberMinusPairComplex", kComplex, ValueSub, N(1), P(2, 3), P(-1, -3)},
};
INSTANTIATE_TEST_SUITE_P(Sum, BinaryOperatorTest, ::testing::ValuesIn(kSumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In real mode a negative base allows only integer exponents, and an exponent within 1e-13 of an
// integer counts as that integer. 10^448 passes, but ln(10^449) ≈ 1033.86 exceeds the exp limit
// that lies between 1033.6 and 1033.63.
const BinaryCase kPowerCases[] = {
    {"CubeRootOfNegative", kReal, ValuePower, N(-8), N(1.0L / 3), U(1)},
    {"CubeOfNegative", kReal, ValuePower, N(-8), N(3), N(-512)},
    {"SquareOfNegative", kReal, ValuePower, N(-2), N(2), N(4)},
    {"ExponentSnapsToInteger", kReal, ValuePower, N(-2), N(3 + 1e-13L), N(-8)},
    {"ZeroToZero", kReal, ValuePower, N(0), N(0), N(1)},
    {"ZeroToMinusOne", kReal, ValuePower, N(0), N(-1), U(1)},
    {"NearZeroBaseSquared", kReal, ValuePower, N(1e-12L), N(2), N(0)},
    {"NearZeroBaseToMinusOne", kReal, ValuePower, N(1e-12L), N(-1), U(1)},
    {"SquareRootOfTwo", kReal, ValuePower, N(2), N(0.5L), N(kSqrt2)},
    {"TenToEighteen", kReal, ValuePower, N(10), N(18), N(1e18L)},
    {"TenTo448", kReal, ValuePower, N(10), N(448), N(1e448L)},
    {"TenTo449PassesExpLimit", kReal, ValuePower, N(10), N(449), U(1)},
    {"ReciprocalNearPoleTakesLogarithm", kReal, ValuePower, N(1e-8L), N(-1), N(1e8L)},
    {"HalfToHugeExponent", kReal, ValuePower, N(0.5L), N(3e9L), N(0)},
    {"TwoToHugeExponent", kReal, ValuePower, N(2), N(3e9L), U(0)},
    {"MinusOneToHugeOddExponent", kReal, ValuePower, N(-1), N(3000000001.0L), N(-1)},
    {"PairSquaredIsSquaredLength", kReal, ValuePower, P(3, 4), N(2), N(25)},
    {"PairCubed", kReal, ValuePower, P(3, 4), N(3), U(1)},
    {"NumberToPairExponent", kReal, ValuePower, N(2), P(1, 0), U(1)},
    {"UndefinedBase", kComplex, ValuePower, U(2), N(2), U(2)},
    {"ComplexSquareOfI", kComplex, ValuePower, P(0, 1), N(2), P(-1, 0)},
    {"ComplexCubeRootOfNegative", kComplex, ValuePower, N(-8), N(1.0L / 3), P(1, kSqrt3)},
    {"ComplexSquareRootOfTwo", kComplex, ValuePower, N(2), N(0.5L), P(kSqrt2, 0)},
    {"ComplexZeroToHalf", kComplex, ValuePower, N(0), N(0.5L), U(1)},
    {"ComplexLoopOverflow", kComplex, ValuePower, P(1e1300L, 0), N(2), U(2)},
    {"ComplexIToI", kComplex, ValuePower, P(0, 1), P(0, 1), P(std::exp(-kPi / 2), 0)},
};
INSTANTIATE_TEST_SUITE_P(Power, BinaryOperatorTest, ::testing::ValuesIn(kPowerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Equality allows a small difference: 1 against 1.00000005 is equal, 1.0000002 is not. A true
// comparison gives 1, and a false one is undefined. Equal pairs give 1 in the first component and
// keep their common second component.
const BinaryCase kComparisonCases[] = {
    {"EqualWithinTolerance", kReal, ValueEqual, N(1), N(1.00000005L), N(1)},
    {"EqualOutsideTolerance", kReal, ValueEqual, N(1), N(1.0000002L), U(1)},
    {"EqualMixedDimensions", kReal, ValueEqual, N(1), P(1, 0), U(0)},
    {"EqualPairsKeepSecondComponent", kReal, ValueEqual, P(3, 4), P(3, 4), P(1, 4)},
    {"EqualPairsDifferInSecond", kReal, ValueEqual, P(3, 4), P(3, 5), U(2)},
    {"NotEqualPairs", kReal, ValueNotEqual, P(3, 4), P(3, 5), P(1, 4)},
    {"NotEqualSamePairs", kReal, ValueNotEqual, P(3, 4), P(3, 4), U(2)},
    {"LessIsStrict", kReal, ValueLess, N(1), N(1), U(1)},
    {"Less", kReal, ValueLess, N(1), N(2), N(1)},
    {"Greater", kReal, ValueGreater, N(2), N(1), N(1)},
    {"LessEqualOnEquality", kReal, ValueLessEq, N(1), N(1), N(1)},
    {"LessEqualSnapTolerance", kReal, ValueLessEq, N(1 + 1e-18L), N(1), N(1)},
    {"GreaterEqualSnapTolerance", kReal, ValueGreaterEq, N(1 - 1e-18L), N(1), N(1)},
    {"GreaterEqualFalse", kReal, ValueGreaterEq, N(0.5L), N(1), U(1)},
    {"LessOnPair", kReal, ValueLess, P(1, 0), N(2), U(1)},
    {"LessUndefined", kReal, ValueLess, U(1), N(2), U(1)},
    {"LessAlmostRealComplex", kComplex, ValueLess, P(1, 1e-18L), N(2), N(1)},
    {"LessOnComplex", kComplex, ValueLess, P(1, 1e-3L), N(2), U(1)},
};
INSTANTIATE_TEST_SUITE_P(Comparison, BinaryOperatorTest, ::testing::ValuesIn(kComparisonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// And yields the operand with the larger first component, keeping the left one on a tie, and is
// undefined if either operand is undefined; Or passes the defined operand when the other is
// undefined.
const BinaryCase kLogicAndPairCases[] = {
    {"AndGivesLarger", kReal, ValueAnd, N(2), N(5), N(5)},
    {"AndTieGivesLeft", kReal, ValueAnd, P(2, 1), P(2, 9), P(2, 1)},
    {"UndefinedAnd", kReal, ValueAnd, U(1), N(5), U(1)},
    {"OrWithUndefined", kReal, ValueOr, N(2), U(1), N(2)},
    {"OrGivesLarger", kReal, ValueOr, N(7), N(5), N(7)},
    {"OrBothUndefined", kReal, ValueOr, U(2), U(1), U(2)},
    {"PairOfNumbers", kReal, PairOf, N(2), N(3), P(2, 3)},
    {"PairOfRealPairWithoutComplex", kReal, PairOf, P(2, 0), N(3), U(2)},
    {"PairOfExactlyRealComplex", kComplex, PairOf, P(2, 0), N(3), P(2, 3)},
    {"PairOfAlmostRealComplex", kComplex, PairOf, P(2, 1e-20L), N(3), U(2)},
    {"PairOfUndefined", kReal, PairOf, N(2), U(1), U(2)},
    {"ComplexMulReadsNumbers", kReal, ComplexMul, N(2), P(3, 4), P(6, 8)},
};
INSTANTIATE_TEST_SUITE_P(LogicAndPairs, BinaryOperatorTest, ::testing::ValuesIn(kLogicAndPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- unary operators and helpers ---------------------------------------------------

struct UnaryCase {
    const char* name;
    EngineSettings settings;
    Tvalue (*op)(Tvalue);
    Tvalue a;
    Tvalue expected;
};

class UnaryOperatorTest : public ::testing::TestWithParam<UnaryCase>, protected SettingsFixture {};

TEST_P(UnaryOperatorTest, GivesExpectedValue) {
    const UnaryCase& c = GetParam();
    Apply(c.settings);
    ExpectValue(c.op(c.a), c.expected);
}

// ValueNot swaps existence: an undefined value becomes the number 1, and a defined one becomes
// undefined while keeping its dimension.
const UnaryCase kUnaryCases[] = {
    {"NotUndefined", kReal, ValueNot, U(1), N(1)},
    {"NotUndefinedNoType", kReal, ValueNot, U(0), N(1)},
    {"NotEffective", kReal, ValueNot, N(0), U(1)},
    {"NotEffectivePair", kReal, ValueNot, P(1, 2), U(2)},
    {"NegPair", kReal, ValueNeg, P(1, -2), P(-1, 2)},
    {"NegUndefined", kReal, ValueNeg, U(2), U(2)},
    {"RecipOfPairWithoutComplex", kReal, ValueRecip, P(1, 1), U(1)},
    {"RecipOfComplex", kComplex, ValueRecip, P(1, 1), P(0.5L, -0.5L)},
    {"RecipOfComplexZero", kComplex, ValueRecip, P(0, 0), U(2)},
    {"XOfPair", kReal, XOf, P(3, 4), N(3)},
    {"XOfUndefined", kReal, XOf, U(2), U(1)},
    {"YOfPair", kReal, YOf, P(3, 4), N(4)},
    {"YOfNumber", kReal, YOf, N(3), U(1)},
    {"YOfNumberComplex", kComplex, YOf, N(3), N(0)},
    {"DemoteAlmostReal", kComplex, DemoteComplex, P(2, 1e-18L), N(2)},
    {"DemoteOnlyInComplexMode", kReal, DemoteComplex, P(2, 1e-18L), P(2, 1e-18L)},
    {"DemoteKeepsComplex", kComplex, DemoteComplex, P(2, 1e-16L), P(2, 1e-16L)},
    {"PromoteNumber", kReal, PromoteComplex, N(2), P(2, 0)},
    {"PromoteUndefined", kReal, PromoteComplex, U(1), U(2)},
    {"NormaliseUnderflow", kReal, Normalise, N(1e-2416L), N(0)},
    {"NormaliseSecondUnderflow", kReal, Normalise, P(1, -1e-2500L), P(1, 0)},
    {"NormaliseOverflow", kReal, Normalise, N(-1e2415L), U(1)},
    {"NormaliseSecondOverflow", kReal, Normalise, P(1, 1e2416L), U(2)},
    {"NormaliseInfinity", kReal, Normalise, P(1, kInf), U(2)},
    {"NormaliseNaN", kReal, Normalise, N(kNaN), U(1)},
    {"LnOfMinusOne", kComplex, ComplexLn, P(-1, 0), P(0, kPi)},
    {"LnOfMinusI", kComplex, ComplexLn, P(0, -1), P(0, 1.5L * kPi)},
    {"LnOfMinusISigned", kComplexSigned, ComplexLn, P(0, -1), P(0, -kPi / 2)},
    {"LnOfNegativeZeroImaginarySigned", kComplexSigned, ComplexLn, P(-1, -0.0L), P(0, kPi)},
    {"LnOfRealIsNumber", kComplex, ComplexLn, P(2, 0), N(std::log(2.0L))},
    {"LnOfTinyNegativeAngle", kComplex, ComplexLn, P(1, -1e-30L), N(0)},
    {"LnOfZero", kComplex, ComplexLn, P(0, 0), U(2)},
    {"LnOfUndefined", kComplex, ComplexLn, U(1), U(2)},
    {"ExpOfIPi", kComplex, ComplexExp, P(0, kPi), P(-1, 0)},
    {"ExpBelowLimit", kComplex, ComplexExp, N(1033.6L), P(std::exp(1033.6L), 0)},
    {"ExpAboveLimit", kComplex, ComplexExp, N(1033.63L), U(2)},
};
INSTANTIATE_TEST_SUITE_P(Unary, UnaryOperatorTest, ::testing::ValuesIn(kUnaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- real routines ---------------------------------------------------------------

struct RealRoutineCase {
    const char* name;
    Tvalue (*routine)(Extended);
    Extended x;
    Tvalue expected;
};

class RealRoutineTest : public ::testing::TestWithParam<RealRoutineCase> {};

TEST_P(RealRoutineTest, GivesExpectedValue) {
    const RealRoutineCase& c = GetParam();
    ExpectValue(c.routine(c.x), c.expected);
}

// Real ln is undefined for 0 and below, real exp shares the complex limit, and a very negative
// argument underflows to 0.
const RealRoutineCase kRealRoutineCases[] = {
    {"LnOfZero", RealLn, 0, U(1)},
    {"LnOfNegative", RealLn, -1, U(1)},
    {"LnOfE", RealLn, std::exp(1.0L), N(1)},
    {"ExpOfZero", RealExp, 0, N(1)},
    {"ExpAboveLimit", RealExp, 1033.63L, U(1)},
    {"ExpUnderflowsToZero", RealExp, -1e5L, N(0)},
};
INSTANTIATE_TEST_SUITE_P(LnExp, RealRoutineTest, ::testing::ValuesIn(kRealRoutineCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RealPowerCase {
    const char* name;
    Extended x;
    Extended e;
    Tvalue expected;
};

class RealPowerTest : public ::testing::TestWithParam<RealPowerCase> {};

TEST_P(RealPowerTest, GivesExpectedValue) {
    const RealPowerCase& c = GetParam();
    ExpectValue(RealPower(c.x, c.e), c.expected);
}

// 0.5^(-3e9) = 2^(3e9) overflows to dimension 0, as in the power case TwoToHugeExponent, while
// 2^(-3e9) underflows to 0.
const RealPowerCase kRealPowerCases[] = {
    {"SmallIntegerExponentIsExact", 3, 5, N(243)},
    {"NegativeIntegerExponent", 4, -2, N(0.0625L)},
    {"ZeroExponent", 7, 0, N(1)},
    {"FractionalExponent", 2, 0.5L, N(kSqrt2)},
    {"ZeroToFraction", 0, 0.5L, U(1)},
    {"OneToHugeExponent", 1, -3e9L, N(1)},
    {"LargeBaseToHugeNegativeExponent", 2, -3e9L, N(0)},
    {"SmallBaseToHugeNegativeExponent", 0.5L, -3e9L, U(0)},
};
INSTANTIATE_TEST_SUITE_P(RealPower, RealPowerTest, ::testing::ValuesIn(kRealPowerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- constructors ----------------------------------------------------------------

TEST(ValueConstructors, MakeUndefinedClampsDimensionAndClearsNumbers) {
    for (int dim : {0, 1, 2, 3, 255}) {
        const Tvalue v = MakeUndefined(dim);
        // Dimensions above 2 fall back to 1 (kNumber), as 3 and 255 show.
        EXPECT_EQ(v.dimension, dim <= 2 ? dim : 1) << dim;
        EXPECT_FALSE(v.effective);
        EXPECT_EQ(v.Value, 0);
        EXPECT_EQ(v.Ivalue, 0);
    }
}

// Truth lies in existence, not in the number: falsehood holds Value 1 but is not effective.
TEST(ValueConstructors, TruthIsOneEvenWhenFalse) {
    ExpectValue(MakeTruth(true), N(1));
    const Tvalue falsehood = MakeTruth(false);
    EXPECT_EQ(falsehood.dimension, kNumber);
    EXPECT_EQ(falsehood.Value, 1);
    EXPECT_FALSE(falsehood.effective);
}

TEST(ValueConstructors, PointAndAnyZero) {
    ExpectValue(ToValue(TpointE{1.5L, -2}), P(1.5L, -2));
    const Tvalue zero = MakeAnyZero();
    EXPECT_EQ(zero.dimension, kAnyZero);
    EXPECT_TRUE(zero.effective);
    EXPECT_EQ(zero.Value, 0);
}

} // namespace
} // namespace veltar
