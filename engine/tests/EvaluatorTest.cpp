// The scalar evaluator: loops, integrals, user functions, point references,
// parameters and the nesting limit.

#include "EngineFixture.h"

#include "engine/values/TMstack.h"

#include <cmath>

namespace veltar::testing {
namespace {

class EvaluatorTest : public EngineTest {};

// An empty range (5 down to 1) sums to 0. A pair body sums componentwise: (1,0)+(2,0)+(3,0) gives
// 6. The nested sum over k = 1..3 adds 1, 3 and 6, giving 10.
TEST_F(EvaluatorTest, LoopsAccumulateAndRestoreTheirVariable) {
    EXPECT_EQ(Calc("Sum(k,1,10,k)").Value, 55);
    EXPECT_EQ(Calc("Sum(k,5,1,k)").Value, 0);
    EXPECT_EQ(Calc("Product(k,1,5,k)").Value, 120);
    Tvalue pair = Calc("Sum(k,1,3,(k,0))");
    EXPECT_EQ(pair.dimension, kPair);
    EXPECT_EQ(pair.Value, 6);
    EXPECT_EQ(Calc("Sum(k,1,3,Sum(m,1,k,m))").Value, 10);
    Doc().Prm(1).Value = 7;
    // The loop variable a shadows parameter 1, whose value 7 must be back afterwards.
    EXPECT_EQ(Calc("Sum(a,1,3,a)").Value, 6);
    EXPECT_EQ(Doc().Prm(1).Value, 7);
    // Sum(x,1,4,x) is 10, and the outer x is again 100 after the loop, giving 110.
    EXPECT_EQ(Calc("Sum(x,1,4,x)+x", 100).Value, 110);
}

TEST_F(EvaluatorTest, IntegralUsesGaussNodesPerSlice) {
    EXPECT_NEAR(double(Calc("Intgr(x,0,1,x^2)").Value), 1.0 / 3, 1e-15);
    EXPECT_NEAR(double(Calc("Intgr(t,0,Pi,sin t)").Value), 2, 1e-12);
    // Only the nodes in [0, 1] count; they approximate the integral over [0, 1].
    Tvalue half = Calc("Intgr(x,-1,1,Sqrt(x))");
    EXPECT_TRUE(half.effective);
    EXPECT_NEAR(double(half.Value), 2.0 / 3, 1e-3);
    // With one slice, the integral of x^9 over [0, 2] is 2^10/10 = 102.4.
    Doc().Interval.SliceNo = 1;
    EXPECT_NEAR(double(Calc("Intgr(x,0,2,x^9)").Value), 102.4, 1e-9); // exact for degree 9
}

TEST_F(EvaluatorTest, UserFunctionsSpreadPairArguments) {
    DefineUser(1, "x*y"); // f
    EXPECT_EQ(Calc("f(2,3)").Value, 6);
    // A single pair argument spreads into x and y, so f((2,3)) equals f(2,3).
    EXPECT_EQ(Calc("f((2,3))").Value, 6);
    DefineUser(2, "x+y+z+w"); // g
    // Two pairs spread into four arguments: 1+2+3+4 = 10.
    EXPECT_EQ(Calc("g((1,2),(3,4))").Value, 10);
    EXPECT_EQ(Calc("g(1,2,3,4)").Value, 10);
    DefineUser(3, "X"); // h returns its first two arguments as a pair
    Tvalue h = Calc("h(5,6)");
    EXPECT_EQ(h.Value, 5);
    EXPECT_EQ(h.Ivalue, 6);
}

TEST_F(EvaluatorTest, SelfReferenceStopsAtTheDepthLimit) {
    // The body calls f itself, so only the nesting limit ends the recursion.
    DefineUser(1, "f(x)+1");
    EXPECT_FALSE(Calc("f(1)").effective);
    EXPECT_TRUE(Eval().EvalAborted);
    // EvalAborted from the previous evaluation must not undefine this one.
    EXPECT_EQ(Calc("2+3").Value, 5); // the next top-level evaluation starts afresh
}

TEST_F(EvaluatorTest, PointReferencesEvaluateAndStoreTheirValue) {
    DefinePoint(1, "(a, 2a)"); // P
    Doc().Prm(1).Value = 3;
    Tvalue p = Calc("P");
    EXPECT_EQ(p.Value, 3);
    EXPECT_EQ(p.Ivalue, 6);
    // Evaluating P also writes its components into the document's stored point values.
    EXPECT_EQ(Doc().PntValue[1].pxv, 3);
    EXPECT_TRUE(Doc().PntValue[1].EffectiveY);
    EXPECT_EQ(Calc("P.y").Value, 6);
    EXPECT_FALSE(Calc("Q").effective); // an empty slot is undefined
    Tvalue origin = Calc("O");
    EXPECT_TRUE(origin.effective);
    EXPECT_EQ(origin.Value, 0);
}

TEST_F(EvaluatorTest, PointInProgressSeesItsEvaluationPosition) {
    DefinePoint(2, "P+(1,0)");  // Q depends on P
    // While point 1 is in progress, P reads as the evaluation position (4, 5), so Q = (4,5)+(1,0)
    // = (5,5).
    Eval().PointInProgress = 1; // while P's own expressions are evaluated
    Tvalue q = Calc("Q", 4, 5);
    EXPECT_EQ(q.Value, 5);
    EXPECT_EQ(q.Ivalue, 5);
    Eval().PointInProgress = -1;
}

TEST_F(EvaluatorTest, ReplayedFramesReadTheStoredPointValues) {
    DefinePoint(1, "(a, 2a)"); // P
    TPointValue& stored = Doc().PntValue[1];
    stored.kind = PointKind::Point;
    stored.pxv = 7;
    stored.Pyv = -1;
    // With recording suspended, P reads the stored value instead of evaluating its expressions.
    Eval().RecordingSuspended = true;
    EXPECT_EQ(Calc("P.x").Value, 7) << "not evaluated from a";
    EXPECT_EQ(Calc("P").Ivalue, -1);
    stored.kind = PointKind::None;
    EXPECT_FALSE(Calc("P").effective) << "a point undefined in the frame";
    Eval().RecordingSuspended = false;
    // Once recording resumes, P.x is evaluated from a again.
    EXPECT_EQ(Calc("P.x").Value, 1);
}

// The defining expression a*10 is evaluated only while Calced is false. After that the stored
// result is reused until Calced is cleared again.
TEST_F(EvaluatorTest, ParametersDefinedByExpressionsAreComputedOnce) {
    Tparam& b = Doc().Prm(2);
    b.Defmode = true;
    b.Defprm.TextType = u"a*10";
    ASSERT_TRUE(CompileText(b.Defprm, mode::Plain, true).ok);
    b.Calced = false;
    Doc().Prm(1).Value = 4;
    EXPECT_EQ(Calc("b").Value, 40);
    Doc().Prm(1).Value = 5;
    EXPECT_EQ(Calc("b").Value, 40); // computed already in this recomputation
    b.Calced = false;
    EXPECT_EQ(Calc("b").Value, 50);
}

TEST_F(EvaluatorTest, InputsReachTheEvaluatorThroughTheHost) {
    struct FakeHost : EvalHost {
        TpointE mouseWorld() const override { return {1.5L, -2}; }
        bool primaryButtonUp() const override { return false; }
        std::int64_t tickCount() const override { return 1234; }
        TpointE viewCentreWorld() const override { return {0.25L, 0.75L}; }
    } host;
    SetEvalHost(&host);
    EXPECT_EQ(Calc("mousePos.x").Value, 1.5);
    EXPECT_FALSE(Calc("LbuttonUp").effective);
    EXPECT_EQ(Calc("Timecount").Value, 1234);
    EXPECT_EQ(Calc("centerPos.y").Value, 0.75);
    SetEvalHost(nullptr);
    // With no script stack attached, PeepStack is undefined.
    EXPECT_FALSE(Calc("PeepStack").effective);
    TMstack stack;
    stack.push(MakeReal(42));
    // The pointer goes to a local stack, so it is cleared before the stack goes out of scope.
    Eval().scriptStack = &stack;
    EXPECT_EQ(Calc("PeepStack").Value, 42);
    Eval().scriptStack = nullptr;
}

TEST_F(EvaluatorTest, ChoiceFunctionsAndCase) {
    EXPECT_EQ(Calc("max(1,5,3)").Value, 5);
    EXPECT_EQ(Calc("min(4,2,8)").Value, 2);
    // case returns the value after the first condition that holds. At x = 0 neither holds, so the
    // result is undefined.
    EXPECT_EQ(Calc("case(x>0,1,x<0,-1)", 3).Value, 1);
    EXPECT_EQ(Calc("case(x>0,1,x<0,-1)", -3).Value, -1);
    EXPECT_FALSE(Calc("case(x>0,1,x<0,-1)", 0).effective);
    // A trailing unpaired argument acts as the default when no condition holds.
    EXPECT_EQ(Calc("case(x>0,1,0)", -2).Value, 0);
}

TEST_F(EvaluatorTest, ResultsSnapToIntegers) {
    // In floating point 0.1+0.2-0.3 is not exactly zero, yet an exact 0 is expected.
    EXPECT_EQ(Calc("0.1+0.2-0.3").Value, 0);
    EXPECT_EQ(Calc("sin(Pi)").Value, 0);
}

} // namespace
} // namespace veltar::testing
