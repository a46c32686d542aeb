// Factorial, Gamma, Beta, combinatorics and the integer functions through the
// compiler and the scalar evaluator.

#include "FunctionCases.h"

#include <cmath>

namespace veltar::testing {
namespace {

// Gamma(0.5) equals √π, and Gamma(-0.5) equals -2√π.
const Extended kSqrtPi = std::sqrt(kPi);

class IntegerFunctionTest : public FunctionTest {};

// The argument is rounded to the nearest integer: 2.6 gives 3! = 6 and 2.4 gives 2! = 2. 1750! and
// above are refused. A pair counts only in complex mode, where (3, 0)! is 6.
TEST_F(IntegerFunctionTest, FactorialRoundsItsArgument) {
    CheckCases({
        {"5!", Num(120)},
        {"0!", Num(1)},
        {"2.6!", Num(6)},
        {"2.4!", Num(2)},
        {"(-1)!", Undef()},
        {"170!", Num(7.257415615307999e306L), kRadians, 0, 1e-12L},
        {"1750!", Undef()}, // beyond 1e2415
        {"1751!", Undef()},
        {"(3,0)!", Undef()},
        {"(3,0)!", Num(6), kComplex},
    });
}

TEST_F(IntegerFunctionTest, GammaByTheStirlingSeries) {
    // The constant √(2π) is used to 13 digits, which bounds the accuracy.
    const Extended digits = 1e-12L;
    // The tolerance is relative to the 13-digit constant. Non-positive integers are poles and give
    // undefined, while a large negative half-integer underflows to 0.
    CheckCases({
        {"Gamma 5", Num(24), kRadians, 0, digits},
        {"Gamma 0.5", Num(kSqrtPi), kRadians, 0, digits},
        {"Gamma(-0.5)", Num(-2 * kSqrtPi), kRadians, 0, digits},
        {"Gamma 100", Num(9.332621544394415e155L), kRadians, 0, digits},
        {"Gamma(10^(-5))", Num(99999.42279422554L), kRadians, 0, digits},
        {"Gamma 16.5", Num(std::tgamma(16.5L)), kRadians, 0, digits},
        {"Gamma 17", Num(20922789888000), kRadians, 0, digits},
        {"Gamma(-1)", Undef()},
        {"Gamma 0", Undef()},
        {"Gamma 1751", Undef()},
        {"Gamma 1750", Undef()},      // 1749! is beyond 1e2415
        {"Gamma(-100000.5)", Num(0)}, // far below 1e-2415
    });
}

TEST_F(IntegerFunctionTest, BetaReducesBothArgumentsBelowSeventeen) {
    // Beta is symmetric, so (20, 30) and (30, 20) must agree. A zero or negative argument, or a
    // pair, gives undefined.
    CheckCases({
        {"Beta(2,3)", Num(1.0L / 12), kRadians, 0, 1e-12L},
        {"Beta(0.5,0.5)", Num(kPi), kRadians, 0, 1e-12L},
        {"Beta(20,30)", Num(1.7681885473062026e-15L), kRadians, 0, 1e-12L},
        {"Beta(30,20)", Num(1.7681885473062026e-15L), kRadians, 0, 1e-12L},
        {"Beta(10^6,1)", Num(1e-6L), kRadians, 0, 1e-10L},
        {"Beta(0,1)", Undef()},
        {"Beta(-1,2)", Undef()},
        {"Beta((1,1),2)", Undef()},
    });
}

TEST_F(IntegerFunctionTest, CombinationsAndPermutations) {
    // Both arguments are rounded: 6.4 and 1.6 become nCr(6, 2) = 15. r > n, negative n, a result
    // that is too large, and n beyond the int range all give undefined.
    CheckCases({
        {"nCr(6,2)", Num(15)},
        {"nPr(6,2)", Num(30)},
        {"nCr(6.4,1.6)", Num(15)},
        {"nCr(5,0)", Num(1)},
        {"nPr(5,5)", Num(120)},
        {"nCr(2,3)", Undef()},
        {"nCr(-1,0)", Undef()},
        {"nCr(1000,500)", Num(2.7028824094543655e299L), kRadians, 0, 1e-12L},
        {"nCr(1000,995)", Num(8250291250200)},
        {"nPr(2000,1000)", Undef()},
        {"nCr(3000000000,1)", Undef()},
    });
}

TEST_F(IntegerFunctionTest, ModGcdAndLcm) {
    // The result takes the sign of the divisor: -7 mod 3 = 2 and 7 mod -3 = -2. 7.6 rounds to 8,
    // giving 2. A divisor of 0.4 rounds to 0, giving undefined. gcd with 0 is refused, and lcm
    // keeps the sign of the product.
    CheckCases({
        {"7 mod 3", Num(1)},
        {"-7 mod 3", Num(2)},
        {"7 mod (-3)", Num(-2)},
        {"-7 mod (-3)", Num(-1)},
        {"6 mod 3", Num(0)},
        {"7.6 mod 3", Num(2)},
        {"7 mod 0", Undef()},
        {"7 mod 0.4", Undef()},
        {"2147483647 mod 2", Undef()},
        {"gcd(12,18)", Num(6)},
        {"gcd(-12,18)", Num(6)},
        {"gcd(17,5)", Num(1)},
        {"gcd(0,5)", Undef()},
        {"gcd(12,2147483647)", Undef()},
        {"lcm(4,6)", Num(12)},
        {"lcm(-4,6)", Num(-12)},
        {"lcm(0,3)", Undef()},
    });
}

} // namespace
} // namespace veltar::testing
