// The elementary and choice functions through the compiler and the scalar
// evaluator, in both angle modes and in complex mode; and the row evaluator's
// agreement with the scalar evaluator on the library's functions.

#include "FunctionCases.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/RowRequest.h"
#include "engine/functions/Functions.h"
#include "engine/values/Row.h"

#include <cmath>
#include <memory>

namespace veltar::testing {
namespace {

const Extended kSqrt2 = std::sqrt(2.0L);
// AngleArea = 2 selects the signed argument range. ln(-i) gives -Pi/2 as its imaginary part here,
// against 3Pi/2 under kComplex.
const EngineSettings kComplexSigned{.ComplexMode = true, .AngleArea = 2};
// Without AllowSqrtN, Sqrt(-4) stays undefined even in complex mode.
const EngineSettings kComplexNoSqrtN{.ComplexMode = true, .AllowSqrtN = false};
// LogMode = 1 makes one-argument log base 10, so log 100 is 2 instead of ln 100.
const EngineSettings kCommonLog{.LogMode = 1};

class FunctionLibraryTest : public FunctionTest {};

TEST_F(FunctionLibraryTest, TrigonometricFunctionsFollowTheAngleMode) {
    // Each row may name its settings, so one table covers radians, degrees and complex mode. In
    // degrees, both the arguments of sin, cos and tan and the results of arcsin and arctan are in
    // degrees.
    CheckCases({
        {"sin(Pi/2)", Num(1)},
        {"cos Pi", Num(-1)},
        {"tan(Pi/4)", Num(1)},
        {"tan(Pi/2)", Undef()}, // |cos| <= 1e-7
        {"tan(-Pi/2+10^(-8))", Undef()},
        {"sin 30", Num(0.5), kDegrees},
        {"cos 60", Num(0.5), kDegrees},
        {"tan 45", Num(1), kDegrees},
        {"tan 90", Undef(), kDegrees},
        {"arcsin 1", Num(90), kDegrees},
        {"arctan 1", Num(45), kDegrees},
        {"arccos(-1)", Num(kPi)},
        {"Atan 1", Num(kPi / 4)},
        {"arcsin 2", Undef()},
        {"arccos(-1.5)", Undef(), kDegrees},
        {"sin((1,2))", Undef()},                // a point is no angle
        {"arcsin((0.5,0))", Undef(), kComplex}, // the inverse functions take numbers only
    });
}

TEST_F(FunctionLibraryTest, ComplexSineAndCosineIgnoreTheAngleUnit) {
    const Extended c = std::cosh(1.0L), s = std::sinh(1.0L);
    const EngineSettings complexDegrees{.ComplexMode = true, .AngleMode = 2};
    // In complex mode a pair argument is taken in radians even under degrees: sin(1+i) = sin 1
    // cosh 1 + i cos 1 sinh 1. A real argument still follows the unit, so sin 90 is 1.
    CheckCases({
        {"sin(i)", Pair(0, s), kComplex},
        {"cos(i)", Pair(c, 0), kComplex},
        {"sin((1,1))", Pair(std::sin(1.0L) * c, std::cos(1.0L) * s), complexDegrees},
        {"sin 90", Num(1), complexDegrees},
    });
}

TEST_F(FunctionLibraryTest, HyperbolicFunctionsStopWhereTheReciprocalOfExpIsRefused) {
    // The defined range ends between -16 and -17 for sinh and cosh, and 1034 is beyond it too.
    CheckCases({
        {"sinh 1", Num(1.1752011936438014L)},
        {"cosh 0", Num(1)},
        {"tanh 1", Num(0.7615941559557649L)},
        {"sinh(-16)", Num(-4443055.26025388L)},
        {"sinh(-17)", Undef()},
        {"cosh(-17)", Undef()},
        {"sinh 1034", Undef()},
        {"cosh(i)", Pair(std::cos(1.0L), 0), kComplex},
    });
}

TEST_F(FunctionLibraryTest, ExponentialAndLogarithms) {
    const Extended e = std::exp(1.0L);
    // A large negative exponent underflows to 0 rather than becoming undefined. A pair exponent is
    // refused outside complex mode.
    CheckCases({
        {"exp 1", Num(e)},
        {"exp(-100000)", Num(0)},
        {"exp(1033.63)", Undef()},
        {"exp((1,1))", Undef()},
        {"exp(i Pi)", Pair(-1, 0), kComplex, 0, 1e-15L},
        {"ln e", Num(1)},
        {"ln(-1)", Undef()},
        {"ln 0", Undef()},
        {"ln(-1)", Pair(0, kPi), kComplex},
        {"ln(-1)", Pair(0, kPi), kComplexSigned},
        {"ln(-i)", Pair(0, 1.5L * kPi), kComplex},
        {"ln(-i)", Pair(0, -kPi / 2), kComplexSigned},
        {"ln e", Num(1), kComplex},
        {"ln i", Pair(0, kPi / 2), kComplex},
        {"ln 0", Undef(kPair), kComplex},
        {"log 100", Num(std::log(100.0L))},
        {"log 100", Num(2), kCommonLog},
        {"log(2, 8)", Num(3)},
        {"log(1, 5)", Undef()},
        {"log(2, -8)", Undef()},
    });
    // Calc evaluates under whatever Settings() the last row left, so the mode is set explicitly.
    // 1033.62 must stay defined, while 1033.63 above is not.
    Settings().ComplexMode = false;
    EXPECT_TRUE(Calc("exp(1033.62)").effective);
}

TEST_F(FunctionLibraryTest, RootsOfNegativeNumbers) {
    // A negative argument within 10^(-18) of zero gives 0, not undefined. In complex mode a pair
    // with zero imaginary part is treated as the real number.
    CheckCases({
        {"Sqrt 4", Num(2)},
        {"Sqrt(-4)", Undef()},
        {"Sqrt(-4)", Pair(0, 2), kComplex},
        {"Sqrt(-4)", Undef(), kComplexNoSqrtN},
        {"Sqrt(-10^(-18))", Num(0)},
        {"Sqrt((4,0))", Num(2), kComplex},
        {"Sqrt((4,1))", Undef(), kComplex},
        {"Cbrt(-8)", Num(-2)},
        {"Cbrt 27", Num(3)},
        {"Cbrt((1,1))", Undef()},
    });
}

TEST_F(FunctionLibraryTest, MagnitudeSignRoundingAndComponents) {
    // int rounds down, so frc(-3.2) = -3.2 - (-4) = 0.8. round takes halves upward: 2.5 gives 3
    // and -2.5 gives -2. unit of the zero vector is (0,0) rather than undefined.
    CheckCases({
        {"abs((3,4))", Num(5)},
        {"[(3,4)]", Num(5)},
        {"abs(-2)", Num(2)},
        {"abs(False)", Undef()},
        {"unit((3,4))", Pair(0.6L, 0.8L)},
        {"unit((0,0))", Pair(0, 0)},
        {"sign(-2)", Num(-1)},
        {"sign 0", Num(0)},
        {"sign(Sqrt(-1))", Undef()},
        {"int(-3.2)", Num(-4)},
        {"int((2.7,-0.5))", Pair(2, -1)},
        {"frc 3.2", Num(0.2L)},
        {"frc(-3.2)", Num(0.8L)},
        {"round 2.5", Num(3)},
        {"round(-2.5)", Num(-2)},
        {"round((1.5,-1.5))", Pair(2, -1)},
        {"conj((1,2))", Pair(1, -2)},
        {"conj 3", Num(3)},
        {"not(1>2)", Num(1)},
        {"not(1<2)", Undef()},
        {"(3,4).x", Num(3)},
        {"(3,4).y", Num(4)},
        {"5 .y", Undef()},
        {"5 .y", Num(0), kComplex},
    });
}

TEST_F(FunctionLibraryTest, ChoiceFunctions) {
    // Undefined arguments are skipped by max and min (max(1,False) is 1), but all undefined gives
    // undefined. Mixing a number with a pair is undefined.
    CheckCases({
        {"max(1,5,3)", Num(5)},
        {"min(1,5,3)", Num(1)},
        {"max(1,(2,3))", Undef()},
        {"max(1,False)", Num(1)},
        {"min(False,False)", Undef()},
        {"execno(False,1,1)", Num(2)},
        {"execno(False,False)", Num(3)},
        {"caseno(2,10,20,30)", Num(20)},
        {"caseno(4,10,20,30)", Undef()},
        {"caseno(0.6,10,False)", Num(10)},
        {"caseno(2,10,False)", Undef()},
        {"case(x>0,1,x<0,-1)", Num(1), kRadians, 2},
        {"case(x>0,1,x<0,-1)", Num(-1), kRadians, -2},
        {"case(x>0,1,x<0,-1)", Undef(), kRadians, 0},
        {"case(x>0,1,0)", Num(0), kRadians, -1},
    });
}

TEST_F(FunctionLibraryTest, ChoiceFunctionsReportTheChosenArgument) {
    // chosen is 1-based: max picks 7 at position 2 and min picks 3 at position 1. For caseno the
    // first argument selects, and chosen counts among the values after it, so 5 is third.
    const Tvalue args[] = {MakeReal(3), MakeReal(7), MakeUndefined(1), MakeReal(5)};
    int chosen = -1;
    EXPECT_EQ(ApplyVariadic(tk::Max, args, 4, chosen).Value, 7);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(ApplyVariadic(tk::Min, args, 4, chosen).Value, 3);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(ApplyVariadic(tk::Caseno, args, 4, chosen).Value, 5);
    EXPECT_EQ(chosen, 3);
    // With only undefined arguments nothing is chosen, so chosen is 0.
    EXPECT_FALSE(ApplyVariadic(tk::Max, args + 2, 1, chosen).effective);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(ApplyVariadic(tk::Execno, args, 4, chosen).Value, 1);
    EXPECT_EQ(chosen, 0); // execno chooses nothing
}

// The row evaluator reaches the library through the same operations, column
// by column where its fast lane has no form of its own.
TEST_F(FunctionLibraryTest, RowsAgreeWithSingleValues) {
    constexpr int kWidth = 200;
    const EvalAxis axis{0, kWidth};
    // The axis is set both in the evaluator's graph state and in each request.
    Eval().graphs().axis = axis;
    // Rows 1 to 5 of column 1 hold r*r, giving Cell and CellsP data to read.
    for (int r = 1; r <= 5; ++r) Doc().TableCells.at(r, 1) = {true, Extended(r * r), {}};
    auto x = std::make_unique<TAValue>();
    // Column c maps to x = -6 + 12c/200, e.g. column 100 is 0 and column 200 is 6.
    for (int c = kRowLow; c <= kRowHigh; ++c) x->D(c) = MakeReal(-6 + 12.0L * c / kWidth);
    x->constance = false;
    auto y = std::make_unique<TAValue>();
    y->fill(MakeReal(0));
    for (const char* text :
         {"Gamma x", "x!", "nCr(10, x)", "x mod 3", "gcd(12, x)", "Beta(x, 2)", "path(x,(0,0),(1,1),(3,9))",
          "Cell(x,1)", "CellsP(x,0)", "solut4(1,0,x,0,-4)", "roll x"}) {
        SCOPED_TRACE(text);
        TVeltarfunction f = Compiled(text);
        // A non-empty ExecType shows the compile produced code to evaluate.
        ASSERT_FALSE(f.ExecType.empty());
        RowResult result;
        EvalRow(RowRequestOf(f, *x, *y, axis), result);
        const TAValue* row = &result.values();
        int defined = 0;
        for (int c = axis.lo(); c <= axis.hi(); ++c) {
            Tvalue single;
            EvalFunction(f, x->D(c), MakeReal(0), single, 0);
            // A constant row holds its value at axis.lo() only, so every column is compared with
            // that entry.
            const Tvalue& v = row->constance ? row->D(axis.lo()) : row->D(c);
            ASSERT_EQ(v.effective, single.effective) << "column " << c;
            if (!single.effective) continue;
            ++defined;
            ASSERT_EQ(v.dimension, single.dimension) << "column " << c;
            ASSERT_NEAR(double(v.Value), double(single.Value),
                        1e-12 * std::fmax(1.0, std::fabs(double(single.Value))));
            // The imaginary part is compared with an absolute tolerance, unlike the relative one
            // for the real part.
            ASSERT_NEAR(double(v.Ivalue), double(single.Ivalue), 1e-12);
        }
        // A text must be defined on more than a quarter of axis.hi() columns, so agreement only on
        // undefined values cannot pass.
        EXPECT_GT(defined, axis.hi() / 4);
    }
}

} // namespace
} // namespace veltar::testing
