// Long loops of Sum, Product and Intgr end at the escape check, in the scalar
// and in the row evaluator: the stopped value is undefined, the stop can be
// learnt afterwards, and loops that are not stopped are not changed.

#include "EngineFixture.h"

#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/RowRequest.h"

#include <chrono>
#include <memory>

namespace veltar::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Presses Esc from its n-th question on.
class EscapeAfter : public EvalHost {
public:
    explicit EscapeAfter(int questions) : questions_(questions) {}
    bool keyPressed(int keyCode) const override {
        return keyCode == kEscapeKeyCode && ++asked_ >= questions_;
    }

private:
    int questions_;
    mutable int asked_ = 0;
};

std::string Nested(int depth) {
    std::string text = "1";
    for (int k = 0; k < depth; ++k) text = "Sum(k,1,2," + text + ")";
    return text;
}

class EscapeCheckTest : public EngineTest {
protected:
    void TearDown() override {
        SetEvalHost(nullptr);
        EngineTest::TearDown();
    }
};

const std::string kLongLoops[] = {
    "Sum(k,1,10^9,1/k)",         "Sum(k,1,10^9,Sum(n,1,10^9,1))", Nested(20),
    "Product(k,1,10^9,1+1/k^2)", "Intgr(t,0,1,Sum(k,1,10^9,t))",  "x+Sum(k,1,10^9,1/k)",
};

TEST_F(EscapeCheckTest, EscapeEndsLongLoopsWithAnUndefinedValue) {
    for (const std::string& text : kLongLoops) {
        EscapeAfter host(3);
        SetEvalHost(&host);
        ClearEvaluationStop();
        const auto start = Clock::now();
        const Tvalue value = Calc(text, 0.5L);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << text;
        EXPECT_FALSE(value.effective) << text;
        EXPECT_TRUE(EvaluationStopped()) << text;
    }
}

TEST_F(EscapeCheckTest, EscapeEndsLongLoopsOfARow) {
    const EvalAxis axis{0, 200};
    auto x = std::make_unique<TAValue>(), y = std::make_unique<TAValue>();
    for (int c = kRowLow; c <= kRowHigh; ++c) x->D(c) = MakeReal(c / 20.0L);
    x->constance = false;
    y->fill(MakeReal(0));
    for (const std::string& text : kLongLoops) {
        EscapeAfter host(3);
        SetEvalHost(&host);
        ClearEvaluationStop();
        const auto start = Clock::now();
        const TVeltarfunction f = Compiled(text);
        RowResult result;
        EvalRow(RowRequestOf(f, *x, *y, axis), result);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << text;
        const TAValue& out = result.values();
        for (int c : {axis.lo(), 100, axis.hi()}) EXPECT_FALSE(out.D(c).effective) << text << " at " << c;
        EXPECT_TRUE(EvaluationStopped()) << text;
    }
}

// Each call of a user function runs its body over the whole row, so a long
// chain of calls with no loop at all is stopped too.
TEST_F(EscapeCheckTest, EscapeEndsAChainOfUserCallsOfARow) {
    Doc().Usr[1] = Compiled("x^2-y", mode::UserFunction);
    std::string chain = "x";
    for (int k = 0; k < 40; ++k) chain = "f(" + chain + ")";
    const TVeltarfunction f = Compiled(chain);
    const EvalAxis axis{0, 20};
    auto x = std::make_unique<TAValue>(), y = std::make_unique<TAValue>();
    x->fill(MakeReal(1));
    y->fill(MakeReal(0));
    RowResult result;
    EvalRow(RowRequestOf(f, *x, *y, axis), result);
    EXPECT_EQ(result.values().D(10).Value, 1); // 1 is a fixed point of x^2
    EXPECT_FALSE(EvaluationStopped());

    EscapeAfter host(1);
    SetEvalHost(&host);
    ClearEvaluationStop();
    EvalRow(RowRequestOf(f, *x, *y, axis), result);
    EXPECT_FALSE(result.values().D(10).effective);
    EXPECT_TRUE(EvaluationStopped());
}

TEST_F(EscapeCheckTest, LoopsThatAreNotStoppedKeepTheirValues) {
    EXPECT_NEAR(double(Calc("Sum(k,1,100000,1/k)").Value), 12.0901461298634, 1e-12);
    EXPECT_NEAR(double(Calc("Intgr(t,0,1,t^2)").Value), 1.0 / 3, 1e-12);
    EXPECT_EQ(Calc(Nested(12)).Value, 4096);
    EXPECT_FALSE(EvaluationStopped());
}

// Once stopped, every loop ends until the stop is cleared: the rest of a
// redraw, and the outer loops of a nest, end with the inner one.
TEST_F(EscapeCheckTest, AStopLastsUntilItIsCleared) {
    EscapeAfter host(1);
    SetEvalHost(&host);
    EXPECT_FALSE(Calc("Sum(k,1,10^9,1)").effective);
    SetEvalHost(nullptr);
    EXPECT_FALSE(Calc("Sum(k,1,10,k)").effective);
    EXPECT_TRUE(EvaluationStopped());
    ClearEvaluationStop();
    EXPECT_FALSE(EvaluationStopped());
    EXPECT_EQ(Calc("Sum(k,1,10,k)").Value, 55);
}

} // namespace
} // namespace veltar::testing
