// TLgrComp: the polynomial through given points, the polynomial fit check on
// an expression, rows of values and the exact integral.

#include "FunctionCases.h"

#include "engine/functions/Lagrange.h"

#include <cmath>
#include <vector>

namespace veltar::testing {
namespace {

class LagrangeTest : public FunctionTest {
protected:
    // Interpolates the given points directly, with no expression involved.
    static TLgrComp Through(const std::vector<Tvalue>& xs, const std::vector<Tvalue>& ys) {
        TLgrComp p;
        p.SetConfficientFree(xs, ys);
        return p;
    }

    // A component of degree d fitted to `text` from `high` down to `low`.
    static TLgrComp Fitted(const std::string& text, int degree, Extended high, Extended low, Extended y = 0) {
        TLgrComp p;
        // The degree is set before SetConfficient, which receives no degree of its own.
        p.LgrDim = degree;
        p.SetConfficient(Compiled(text), high, low, MakeReal(y), MakeReal(0), MakeReal(0));
        return p;
    }
};

// n points give degree n − 1. The polynomial also extrapolates: the line through (0, 0) and (1, 1)
// reads 3 at 3.
TEST_F(LagrangeTest, PolynomialThroughGivenPoints) {
    TLgrComp line = Through({Num(0), Num(1)}, {Num(0), Num(1)});
    ASSERT_TRUE(line.effective);
    EXPECT_EQ(line.LgrDim, 1);
    ExpectValue(line.value(0.5L), Num(0.5L));
    ExpectValue(line.value(3), Num(3));
    TLgrComp parabola = Through({Num(0), Num(1), Num(3)}, {Num(0), Num(1), Num(9)});
    ExpectValue(parabola.value(2), Num(4));
    ExpectValue(parabola.value(-1), Num(1));
    TLgrComp constant = Through({Num(2)}, {Num(7)});
    ExpectValue(constant.value(-5), Num(7));
}

// A refused component is not effective, and its value is undefined everywhere. At most 15 points
// are accepted.
TEST_F(LagrangeTest, RefusedPointSets) {
    const struct {
        const char* name;
        std::vector<Tvalue> xs, ys;
    } cases[] = {
        {"same x twice", {Num(1), Num(1)}, {Num(0), Num(1)}},
        {"undefined x", {Num(0), Undef()}, {Num(0), Num(1)}},
        {"undefined y", {Num(0), Num(1)}, {Num(0), Undef()}},
        {"unequal lengths", {Num(0), Num(1)}, {Num(0)}},
        {"no points", {}, {}},
        {"sixteen points", std::vector<Tvalue>(16, Num(0)), std::vector<Tvalue>(16, Num(0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLgrComp p = Through(c.xs, c.ys);
        EXPECT_FALSE(p.effective);
        ExpectValue(p.value(0.5L), Undef());
    }
}

// A fit succeeds only when the expression agrees with a polynomial of at most the given degree. A
// lower degree such as x² at degree 4 passes, while x⁵ fails.
TEST_F(LagrangeTest, FitCheckAcceptsOnlyPolynomialsOfTheDegree) {
    const struct {
        const char* text;
        int degree;
        bool polynomial;
    } cases[] = {
        {"x^2", 4, true},
        {"x^4 - 3x + 1", 4, true},
        {"x^5", 4, false},
        {"x^6 - x", 6, true},
        {"sin x", 4, false},
        {"sin x", 6, false},
        {"Sqrt(x + 0.5)", 4, false},                  // undefined at nodes
        {"x^2 + 0*Sqrt(abs(x-1.07)-0.01)", 4, false}, // undefined at the test point 1.07 only
        {"1/(x-3)", 4, false},
        {"(x, x)", 4, false}, // not a number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Fitted(c.text, c.degree, 2, -1).effective, c.polynomial);
    }
}

// Degree 4 on [-1, 2] puts nodes every (2 − (−1))/4 = 0.75. The y of 5 is kept in yvalue and used
// in evaluation, so the value at 3 is 9 + 5 = 14.
TEST_F(LagrangeTest, SetUpPlacesNodesAndKeepsTheInputs) {
    TLgrComp p = Fitted("x^2 + y", 4, 2, -1, 5);
    ASSERT_TRUE(p.effective);
    const Extended nodes[] = {2, 1.25L, 0.5L, -0.25L, -1}; // from MaxX down to MinX
    for (int i = 0; i <= 4; ++i) EXPECT_NEAR(double(p.Kx[i]), double(nodes[i]), 1e-18);
    EXPECT_EQ(p.MaxX, 2);
    EXPECT_EQ(p.MinX, -1);
    EXPECT_EQ(p.yvalue.Value, 5);
    ExpectValue(p.value(0), Num(5));
    ExpectValue(p.value(3), Num(14));
    EXPECT_FALSE(Fitted("x", 0, 2, -1).effective);  // degree 0 cannot be set up
    EXPECT_FALSE(Fitted("x", 15, 2, -1).effective); // beyond the 15 nodes
}

// Complex results pass only when their imaginary part is zero.
TEST_F(LagrangeTest, ComplexResultsWithoutImaginaryPartCount) {
    Settings().ComplexMode = true;
    EXPECT_TRUE(Fitted("x^2 + 1", 4, 2, -1).effective);
    EXPECT_FALSE(Fitted("x^2 + i", 4, 2, -1).effective);
}

// Integrate(b) gives the integral from 0 to b, even when 0 is outside [MinX, MaxX]: ∫₀² x³ = 4 and
// ∫₀¹ x⁸ = 1/9.
TEST_F(LagrangeTest, IntegrateIsExactUpToDegreeNine) {
    TLgrComp cubic = Fitted("x^3", 8, 2, 0);
    ASSERT_TRUE(cubic.effective);
    ExpectValue(cubic.Integrate(Num(2)), Num(4));
    TLgrComp eighth = Fitted("x^8", 8, 5, 1); // the nodes never crowd near 0
    ASSERT_TRUE(eighth.effective);
    ExpectValue(eighth.Integrate(Num(1)), Num(1.0L / 9), 1e-9L);
    ExpectValue(eighth.Integrate(Undef()), Undef());
    TLgrComp sine = Fitted("sin x", 8, 2, 0);
    EXPECT_FALSE(sine.effective);
    ExpectValue(sine.Integrate(Num(2)), Undef());
}

// Avalue evaluates row x into out across the axis range 0 to 10. An undefined input gives an
// undefined output at that index, slots outside the range keep their values, and constance is
// cleared. A constant row gives the same value throughout, here 2² = 4.
TEST_F(LagrangeTest, RowsOfValues) {
    TLgrComp parabola = Through({Num(0), Num(1), Num(3)}, {Num(0), Num(1), Num(9)});
    const EvalAxis axis{0, 10};
    TAValue x, out;
    for (int c = kRowLow; c <= kRowHigh; ++c) x.D(c) = Num(c);
    x.D(4) = Undef();
    out.D(-1) = Num(123); // outside VLow..VHigh: left alone
    out.constance = true;
    parabola.Avalue(x, axis, out);
    EXPECT_FALSE(out.constance);
    for (int c = 0; c <= 10; ++c) {
        SCOPED_TRACE(c);
        ExpectValue(out.D(c), c == 4 ? Undef() : Num(c * c));
    }
    EXPECT_EQ(out.D(-1).Value, 123);
    TAValue constantX;
    constantX.fill(Num(2));
    parabola.Avalue(constantX, axis, out);
    ExpectValue(out.D(7), Num(4));
}

// path(t, points…) interpolates the points at t. Repeated x values, a single point, a number or
// pair for t, or a boolean give undefined. Eleven points are accepted, twelve are not.
TEST_F(LagrangeTest, PathThroughPoints) {
    CheckCases({
        {"path(2,(0,0),(1,1),(3,9))", Num(4)},
        {"path(1,(0,0),(0,1))", Undef()},
        {"path(1,(0,0))", Undef()},
        {"path(1,2,(1,1))", Undef()},
        {"path((1,1),(0,0),(1,1))", Undef()},
        {"path(False,(0,0),(1,1))", Undef()},
        {"path(0.5,(0,0),(1,1),(2,4),(3,9),(4,16),(5,25),(6,36),(7,49),(8,64),(9,81),(10,100))", Num(0.25L),
         kRadians, 0, 1e-9L},
        {"path(0.5,(0,0),(1,1),(2,4),(3,9),(4,16),(5,25),(6,36),(7,49),(8,64),(9,81),(10,100),(11,121))",
         Undef()},
    });
}

} // namespace
} // namespace veltar::testing
