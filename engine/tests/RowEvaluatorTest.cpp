// The row evaluator: it must agree with the scalar evaluator column by
// column, and mark the columns where the result jumps.

#include "EngineFixture.h"

#include "engine/evaluation/RowRequest.h"
#include "engine/values/Numeric.h"
#include "engine/values/Row.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace veltar::testing {
namespace {

constexpr int kWidth = 400;

class RowEvaluatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        axis_.VLow = 0;
        axis_.VHigh = kWidth;
        Eval().graphs().axis = axis_;
        Eval().graphs().standardX = *xRow(-5, 5);
    }

    // World x of column c for a view from lo to hi.
    std::unique_ptr<TAValue> xRow(Extended lo, Extended hi) {
        auto row = std::make_unique<TAValue>();
        for (int c = kRowLow; c <= kRowHigh; ++c) row->D(c) = MakeReal(lo + (hi - lo) * c / kWidth);
        row->constance = false;
        return row;
    }

    std::unique_ptr<TAValue> constantRow(Extended v) {
        auto row = std::make_unique<TAValue>();
        row->fill(MakeReal(v));
        return row;
    }

    // The row of f over x (with x's lane when given); its marks are kept for breaks().
    std::unique_ptr<TAValue> evalRow(const TVeltarfunction& f, const TAValue& x, Extended y = 0.5L,
                                     const detail::FastRow* xLane = nullptr, int stride = 1) {
        auto ys = constantRow(y);
        RowRequest request;
        request.f = &f;
        request.x = &x;
        request.xLane = xLane;
        request.y = ys.get();
        request.axis = axis_;
        request.stride = stride;
        EvalRow(request, result_);
        return std::make_unique<TAValue>(result_.values());
    }

    std::vector<int> breaks(int bit) const {
        std::vector<int> at;
        for (int c = axis_.lo(); c <= axis_.hi(); ++c)
            if (result_.marks.at(c) & bit) at.push_back(c);
        return at;
    }

    // The row of `text` over x against the scalar evaluator, column by column.
    void expectAgreement(const std::string& text, const TAValue& x) {
        TVeltarfunction f = Compiled(text);
        ASSERT_FALSE(f.ExecType.empty()) << text;
        auto row = evalRow(f, x);
        for (int c = axis_.lo(); c <= axis_.hi(); ++c) {
            Tvalue scalar;
            EvalFunction(f, x.D(c), MakeReal(0.5L), scalar, 0);
            const Tvalue& r = row->D(c);
            ASSERT_EQ(r.effective, scalar.effective) << text << " column " << c;
            if (!r.effective) continue;
            ASSERT_EQ(r.dimension, scalar.dimension) << text << " column " << c;
            // Rows of plain numbers are computed in double: the same to about 1e-15.
            ASSERT_NEAR(double(r.Value), double(scalar.Value),
                        1e-13 * std::max(1.0, std::fabs(double(scalar.Value))))
                << text << " column " << c;
            ASSERT_NEAR(double(r.Ivalue), double(scalar.Ivalue),
                        1e-13 * std::max(1.0, std::fabs(double(scalar.Ivalue))))
                << text << " column " << c;
        }
    }

    EvalAxis axis_;
    RowResult result_;
};

const char* const kCrossCheck[] = {
    "sin 2x + x^2/3",
    "x^3 - 3x + a",
    "Sqrt(abs x) cos^2 x",
    "exp(-x^2/2)/Sqrt(2Pi)",
    "Sum(k, 1, 10, sin(kx)/k)",
    "1/x",
    "tan x",
    "int x",
    "frc(x)",
    "Sqrt(x)",
    "ln x",
    "x^y",
    "(x, x^2)",
    "2(x, 1) + (1, 1)",
    "max(x, 0)",
    "min(sin x, cos x)",
    "case(x>1, 1, x<-1, -1, 0)",
    "x>0 and x<2",
    "x<-1 or x>1",
    "not(x>0)",
    "Product(k,1,3,x+k)",
    "Intgr(t,0,2,t^2+x)",
    "x!",
    "round(x)",
    "sign(x)",
    "(x+1)(x-1)/(x-2)",
    "arcsin(x/5)",
    "sinh x",
    "log(2, abs x)",
    "[(x, 1)]",
};

TEST_F(RowEvaluatorTest, AgreesWithTheScalarEvaluatorColumnByColumn) {
    Doc().Prm(1).Value = 1.5L;
    auto x = xRow(-5, 5);
    for (const char* text : kCrossCheck) expectAgreement(text, *x);
}

TEST_F(RowEvaluatorTest, DeeplyNestedUserCallsAgreeWithTheScalarEvaluator) {
    // Seventy calls give back more double rows than the evaluator keeps for
    // reuse: each argument must be read before its row goes.
    Doc().Usr[1] = Compiled("x^2-y", mode::UserFunction);
    std::string text = "x";
    for (int depth = 0; depth < 70; ++depth) text = "f(" + text + ")";
    expectAgreement(text, *xRow(-1, 1));
}

TEST_F(RowEvaluatorTest, ValuesBeyondTheDoubleRangeKeepTheExtendedRange) {
    auto x = xRow(-5, 5);
    for (const char* text : {"x*10^200*10^200", "(x+10)/10^200/10^200", "exp(700)*exp(700)*x",
                             "Sum(k,1,3,x*10^300)", "exp(200x)", "(x*10^120)^3",
                             "x*10^-290 - x*10^-290*(1+10^-14)", "abs(x)^16*10^295", "Sqrt(abs x)*10^-301"}) {
        TVeltarfunction f = Compiled(text);
        auto row = evalRow(f, *x);
        for (int c : {0, 37, kWidth}) {
            Tvalue scalar;
            EvalFunction(f, x->D(c), MakeReal(0.5L), scalar, 0);
            ASSERT_EQ(row->D(c).effective, scalar.effective) << text;
            if (scalar.Value == 0) {
                EXPECT_EQ(row->D(c).Value, 0) << text;
            } else {
                EXPECT_NEAR(double(row->D(c).Value / scalar.Value), 1.0, 1e-13) << text << " column " << c;
                EXPECT_TRUE(std::fabs(scalar.Value) > 1e300L || std::fabs(scalar.Value) < 1e-300L) << text;
            }
        }
    }
}

TEST_F(RowEvaluatorTest, LoopBoundsAreTakenAtColumnZero) {
    auto x = xRow(-5, 5);
    auto row = evalRow(Compiled("Sum(k,1,x+10,1)"), *x); // x + 10 is 5 at column 0
    EXPECT_EQ(row->D(0).Value, 5);
    EXPECT_EQ(row->D(kWidth).Value, 5);
}

TEST_F(RowEvaluatorTest, ConstantExpressionsGiveConstantRows) {
    auto x = xRow(-5, 5);
    EXPECT_TRUE(evalRow(Compiled("2a + sin 1"), *x)->constance);
    EXPECT_FALSE(evalRow(Compiled("2a + sin x"), *x)->constance);
}

TEST_F(RowEvaluatorTest, ThePlaneRowHasItsMarginsExtrapolatedAndItsLaneMadeOnce) {
    GraphRowStore& store = Eval().graphs();
    store.standardX.D(-2) = MakeReal(999);
    store.standardX.D(kWidth + 2) = MakeReal(-999);
    store.standardXChanged();
    EXPECT_NEAR(double(store.standardX.D(-2).Value), -5 - 2 * 10.0 / kWidth, 1e-15);
    EXPECT_NEAR(double(store.standardX.D(kWidth + 2).Value), 5 + 2 * 10.0 / kWidth, 1e-15);
    ASSERT_TRUE(store.standardXLane);
    EXPECT_EQ(store.standardXLane->at(-2), double(store.standardX.D(-2).Value));
    TVeltarfunction f = Compiled("2x");
    RowResult result;
    EvalRow(RowRequest::OverStandardX(f, axis_), result);
    ASSERT_TRUE(result.lane()); // plain numbers stay in the lane until asked for
    EXPECT_NEAR(double(result.values().D(-2).Value), 2 * (-5 - 2 * 10.0 / kWidth), 1e-14);
    EXPECT_FALSE(result.lane());
}

// The lane of x given with the request must not change any value or mark.
TEST_F(RowEvaluatorTest, TheLaneOfXGivesTheSameRowAndMarks) {
    Doc().Prm(1).Value = 1.5L;
    auto x = xRow(-5, 5);
    detail::FastPtr lane = MakeLane(*x, axis_);
    ASSERT_TRUE(lane);
    // The complex mode computes in extended precision only, lane or not.
    for (const bool complex : {false, true})
        for (const char* text : kCrossCheck) {
            Settings().ComplexMode = complex;
            TVeltarfunction f = Compiled(text);
            auto plain = evalRow(f, *x);
            const TAContinue marks = result_.marks;
            auto laned = evalRow(f, *x, 0.5L, lane.get());
            for (int c = axis_.lo(); c <= axis_.hi(); ++c) {
                const Tvalue &p = plain->constance ? plain->D(axis_.lo()) : plain->D(c),
                             &q = laned->constance ? laned->D(axis_.lo()) : laned->D(c);
                ASSERT_EQ(p.effective, q.effective) << text << " column " << c;
                ASSERT_EQ(p.Value, q.Value) << text << " column " << c;
                ASSERT_EQ(p.Ivalue, q.Ivalue) << text << " column " << c;
                ASSERT_EQ(marks.at(c), result_.marks.at(c)) << text << " column " << c;
            }
        }
}

TEST_F(RowEvaluatorTest, FloorMarksExactlyWhereTheIntegerPartChanges) {
    auto x = xRow(-5, 5);
    auto row = evalRow(Compiled("int x"), *x);
    std::vector<int> expected;
    for (int c = axis_.lo() + 1; c <= axis_.hi(); ++c)
        if (FloorE(x->D(c - 1).Value) != FloorE(x->D(c).Value)) expected.push_back(c);
    EXPECT_EQ(breaks(kDefiniteBreak), expected);
    EXPECT_EQ(expected.size(), 11u);
}

TEST_F(RowEvaluatorTest, PolesAndSignChangesAreMarked) {
    auto x = xRow(-4.99L, 5.01L);
    evalRow(Compiled("1/x"), *x);
    EXPECT_EQ(breaks(kDefiniteBreak), std::vector<int>{200}); // x changes sign between columns 199 and 200
    auto wide = xRow(-10, 10);
    evalRow(Compiled("tan x"), *wide);
    EXPECT_EQ(breaks(kDefiniteBreak).size(), 6u); // poles at ±pi/2, ±3pi/2, ±5pi/2
    // A choice that changes between two columns where the operands differ is a jump;
    // one that changes at a column where they agree is not.
    evalRow(Compiled("max(x, -x)"), *x);
    EXPECT_EQ(breaks(kDefiniteBreak), std::vector<int>{200});
    auto throughZero = xRow(-5, 5);
    evalRow(Compiled("max(x, -x)"), *throughZero);
    EXPECT_TRUE(breaks(kDefiniteBreak).empty());
    evalRow(Compiled("case(x>0, 1, -1)"), *x);
    EXPECT_EQ(breaks(kDefiniteBreak).size(), 1u);
}

TEST_F(RowEvaluatorTest, NotPureTokensMarkPossibleBreaks) {
    auto x = xRow(-5, 5);
    evalRow(Compiled("x or 1"), *x);
    EXPECT_EQ(int(breaks(kPossibleBreak).size()), axis_.hi() - axis_.lo() + 1);
    evalRow(Compiled("x + 1"), *x);
    EXPECT_TRUE(breaks(kPossibleBreak).empty());
}

TEST_F(RowEvaluatorTest, GraphReferencesReuseTheStoredRow) {
    Doc().Yfx[1].equation.TextType = u"x^2";
    ASSERT_TRUE(CompileText(Doc().Yfx[1].equation, mode::Graph, true).ok);
    TVeltarfunction y2 = Compiled("y1+1", mode::Graph);
    auto row = evalRow(y2, Eval().graphs().standardX);
    EXPECT_TRUE(Eval().graphs().row(1).effective);
    EXPECT_EQ(row->D(0).Value, 26);
    // A stored row is used as it is, even when the definition changed since.
    Doc().Yfx[1].equation.TextType = u"0";
    ASSERT_TRUE(CompileText(Doc().Yfx[1].equation, mode::Graph, true).ok);
    EXPECT_EQ(evalRow(y2, Eval().graphs().standardX)->D(0).Value, 26);
    // Every other column with a stride of 2.
    auto strided = evalRow(y2, Eval().graphs().standardX, 0, nullptr, 2);
    EXPECT_EQ(strided->D(100).Value, Eval().graphs().row(1).values.D(200).Value + 1);
    EXPECT_FALSE(strided->D(300).effective); // column 600 lies beyond the area
}

TEST_F(RowEvaluatorTest, ParameterRowReplacesItsParameter) {
    auto t = xRow(0, 1);
    TVeltarfunction f = Compiled("t*10");
    auto x = xRow(-5, 5);
    RowRequest request;
    request.f = &f;
    request.x = x.get();
    request.axis = axis_;
    request.prmRow = t.get();
    request.prmSlot = 10;
    EvalRow(request, result_);
    EXPECT_EQ(result_.values().D(kWidth).Value, 10);
    EXPECT_EQ(result_.values().D(0).Value, 0);
}

} // namespace
} // namespace veltar::testing
