// cof and solv on compiled bodies (Coefficient, Solution), solut4 through the
// evaluator, and the root formulas of QuarticRoot.

#include "FunctionCases.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EvalCommon.h"
#include "engine/functions/Functions.h"
#include "engine/functions/Polynomial.h"

#include <cmath>

namespace veltar::testing {
namespace {

const Extended kSqrt2 = std::sqrt(2.0L);
const Extended kHalfSqrt3 = std::sqrt(3.0L) / 2;

class PolynomialTest : public FunctionTest {
protected:
    // Compiles the body afresh and asks for the coefficient of x to the power k.
    static Tvalue Cof(Extended k, const std::string& body) {
        return Coefficient(Compiled(body), MakeReal(k));
    }
    // y is passed through, and the last two inputs are zero; they feed z and w in a body (see
    // SolutionUsesTheCallersInputs).
    static Tvalue Solv(const std::string& body, Extended k = 1, Extended y = 0) {
        return Solution(Compiled(body), MakeReal(k), MakeReal(y), MakeReal(0), MakeReal(0));
    }
};

// k is read as a power: 2.4 picks the x² coefficient. Coefficients below 1e-10 read as 0. Bodies
// that are not polynomials, degree seven, and k outside 0..6 all give undefined.
TEST_F(PolynomialTest, CoefficientsOfPolynomialsUpToDegreeSix) {
    const struct {
        Extended k;
        const char* body;
        Tvalue expected;
    } cases[] = {
        {2, "(x+1)^3", Num(3)},    {3, "(x+1)^3", Num(1)},
        {0, "(x+1)^3", Num(1)},    {4, "(x+1)^3", Num(0)},
        {0, "5", Num(5)},          {2.4L, "3x^2", Num(3)},
        {6, "x^6 - x", Num(1)}, // beyond degree 4: the seven-point formula
        {1, "x^6 - x", Num(-1)},   {5, "2x^5 + x^2", Num(2)},
        {2, "2x^5 + x^2", Num(1)}, {1, "x^2/2 + 10^(-12) x", Num(0)}, // below 1e-10
        {1, "sin x", Undef()},     {1, "x^7", Undef()},
        {0, "Sqrt(x)", Undef()},   {7, "x", Undef()},
        {-1, "x", Undef()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " k = " + std::to_string(double(c.k)));
        // Coefficients from sampled formulas are compared within 1e-12 rather than exactly.
        ExpectValue(Cof(c.k, c.body), c.expected, 1e-12L);
    }
    // An undefined k gives undefined whatever the body.
    ExpectValue(Coefficient(Compiled("x"), MakeUndefined(1)), Undef());
}

TEST_F(PolynomialTest, CoefficientTestsWithYZeroButSamplesTheYSlot) {
    // With parameter 0 at 3, the expected coefficient 3 of y x² shows that value reaching the
    // body.
    Doc().Prm(0).Value = 3;
    ExpectValue(Cof(2, "y x^2"), Num(3));
    ExpectValue(Cof(0, "1/(y - 3)"), Undef()); // a polynomial at y = 0, undefined at y = 3
}

// The evaluator hands cof and solv the body between the form's token and its
// Send, sharing the constants of the whole expression.
TEST_F(PolynomialTest, BodiesCutFromCompiledForms) {
    TVeltarfunction cof = Compiled("cof(2,(x+1)^3)");
    // ExecType holds token codes as char16_t, so the form's token is located by a plain find; the
    // assert stops BodyOf from getting npos.
    std::size_t at = cof.ExecType.find(char16_t(tk::Cof));
    ASSERT_NE(at, std::u16string::npos);
    // MatchingSend gives the end of the form's body, and BodyOf copies the tokens from the form's
    // token up to that end.
    TVeltarfunction body = detail::BodyOf(cof, at, detail::MatchingSend(cof.ExecType, at));
    ExpectValue(Coefficient(body, MakeReal(2)), Num(3));

    TVeltarfunction solv = Compiled("solv(x^2 = 2, 2)");
    at = solv.ExecType.find(char16_t(tk::Solv));
    ASSERT_NE(at, std::u16string::npos);
    body = detail::BodyOf(solv, at, detail::MatchingSend(solv.ExecType, at));
    // For x² = 2, k = 2 is the larger of the two roots, √2.
    ExpectValue(Solution(body, MakeReal(2), MakeReal(0), MakeReal(0), MakeReal(0)), Num(kSqrt2));
}

// Roots are counted upward, and k picks one from 1; 2.4 acts as 2. Real mode counts only real
// roots, and k past their number is undefined. Complex mode orders by real part, then by imaginary
// part. For example, the roots of x³ = 1 run from -0.5 - i√3/2 through -0.5 + i√3/2 to 1, which is
// why k = 3 gives 1.
TEST_F(PolynomialTest, SolutionsOfEquations) {
    const struct {
        const char* body;
        Extended k;
        Tvalue expected;
        EngineSettings settings = kRadians;
    } cases[] = {
        {"x^2 = 2", 1, Num(-kSqrt2)},
        {"x^2 = 2", 2, Num(kSqrt2)},
        {"x^2 = 2", 2.4L, Num(kSqrt2)},
        {"x^2 + 1 = 0", 1, Undef()},
        {"x^2 + 1 = 0", 1, Pair(0, -1), kComplex},
        {"x^2 + 1 = 0", 2, Pair(0, 1), kComplex},
        {"x^3 - x", 1, Num(-1)},
        {"x^3 - x", 2, Num(0)},
        {"x^3 - x", 3, Num(1)},
        {"2x + 1 = 0", 1, Num(-0.5L)},
        {"3 = x + 1", 1, Num(2)}, // L = R is solved as L - R = 0
        {"x = x", 1, Undef()},    // no x left
        {"x^4 - 5x^2 + 4", 1, Num(-2)},
        {"x^4 - 5x^2 + 4", 4, Num(2)},
        {"(x-1)(x-2)(x-3)(x+4)", 1, Num(-4)},
        {"(x-1)(x-2)(x-3)(x+4)", 3, Num(2)},
        {"x^3 = 1", 1, Num(1)},
        {"x^3 = 1", 2, Undef()},
        {"x^3 = 1", 1, Pair(-0.5L, -kHalfSqrt3), kComplex},
        {"x^3 = 1", 3, Num(1), kComplex},
        {"sin x = 0", 1, Undef()},
        {"x^5 = 1", 1, Undef()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " k = " + std::to_string(double(c.k)));
        // Settings are shared across rows, so each row sets its own mode before solving.
        Settings() = c.settings;
        ExpectValue(Solv(c.body, c.k), c.expected, 1e-12L);
    }
}

TEST_F(PolynomialTest, SolutionUsesTheCallersInputs) {
    // The solver reads y from its third argument: x = y with y = 3 gives 3.
    ExpectValue(Solv("x = y", 1, 3), Num(3));
    ExpectValue(Solv("x^2 = y", 2, 9), Num(3));
    ExpectValue(Solution(Compiled("x = z + w"), MakeReal(1), MakeReal(0), MakeReal(2), MakeReal(5)), Num(7));
    ExpectValue(Solution(Compiled("x^2 = 2"), MakeUndefined(1), MakeReal(0), MakeReal(0), MakeReal(0)),
                Undef());
}

// Coefficients run from x⁴ down to the constant, and the optional last argument is k; without it
// the smallest real root is given. Leading zeros lower the degree: (0,0,1,-3,2) is x² - 3x + 2,
// with roots 1 and 2.
TEST_F(PolynomialTest, Solut4TakesItsCoefficientsFromTheHighestPower) {
    const Extended r = kSqrt2 / 2;
    CheckCases({
        {"solut4(1,0,-5,0,4,3)", Num(1)},
        {"solut4(1,0,-5,0,4)", Num(-2)},
        {"solut4(0,0,1,-3,2)", Num(1)},
        {"solut4(0,0,1,-3,2,2)", Num(2)},
        {"solut4(0,1,0,-1,0,1)", Num(-1), kRadians, 0, 1e-12L},
        {"solut4(0,1,0,-1,0,3)", Num(1), kRadians, 0, 1e-12L},
        {"solut4(1,-2,-13,38,-24,7)", Num(-4), kRadians, 0, 1e-12L}, // any other k: the smallest real root
        {"solut4(1,0,1,0,0,1)", Num(0)},                             // x²(x² + 1): the real roots first
        {"solut4(1,0,1,0,0,3)", Undef()},
        {"solut4(1,0,0,0,1,0)", Undef()}, // x⁴ + 1 has no real root
        {"solut4(1,0,0,0,1,0)", Pair(-r, -r), kComplex, 0, 1e-12L},
        {"solut4(1,0,0,0,1,4)", Pair(r, r), kComplex, 0, 1e-12L},
        {"solut4(1,0,0,0,(1,2))", Undef()},
        {"solut4(1,0,0,0,False)", Undef()},
        {"solut4(0,0,0,0,1)", Undef()},
    });
}

// Five and six arguments are valid (see the cases above); four and seven are refused.
TEST_F(PolynomialTest, Solut4RefusesOtherArgumentCounts) {
    const Tvalue args[] = {MakeReal(1), MakeReal(0), MakeReal(-5), MakeReal(0),
                           MakeReal(4), MakeReal(3), MakeReal(1)};
    int chosen = 0;
    EXPECT_TRUE(ApplyVariadic(tk::Solut4, args, 6, chosen).effective);
    EXPECT_FALSE(ApplyVariadic(tk::Solut4, args, 4, chosen).effective);
    EXPECT_FALSE(ApplyVariadic(tk::Solut4, args, 7, chosen).effective);
}

TEST_F(PolynomialTest, QuarticRootOrdersItsRoots) {
    // (x - 1)(x + 2)(x² + 1): two real roots and the pair ±i.
    const Extended c[] = {-2, 1, -1, 1, 1};
    const auto root = [&](int k) { return QuarticRoot(k, c[0], c[1], c[2], c[3], c[4]); };
    ExpectValue(root(1), Num(-2), 1e-12L);
    ExpectValue(root(2), Num(1), 1e-12L);
    ExpectValue(root(3), Undef());
    // k = 0 falls back to the smallest real root.
    ExpectValue(root(0), Num(-2), 1e-12L);
    // In complex mode the pair ±i sorts between -2 and 1 by real part, so 1 moves from k = 2 to k
    // = 4.
    Settings().ComplexMode = true;
    ExpectValue(root(1), Num(-2), 1e-12L);
    ExpectValue(root(2), Pair(0, -1), 1e-12L);
    ExpectValue(root(3), Pair(0, 1), 1e-12L);
    ExpectValue(root(4), Num(1), 1e-12L);
}

} // namespace
} // namespace veltar::testing
