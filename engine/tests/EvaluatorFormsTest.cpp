// The forms the evaluators hand to the function library: cof and solv with
// their bodies, the primitive of a user function, the subscript into the
// table, and the geometry functions, in scalar and row form.

#include "EngineFixture.h"

#include "engine/evaluation/RowRequest.h"

#include <cmath>
#include <memory>

namespace veltar::testing {
namespace {

class EvaluatorFormsTest : public EngineTest {
protected:
    // The row evaluation of `text` over x = -2 .. 2 (201 columns), column c.
    Tvalue rowAt(const char* text, int column) {
        auto x = std::make_unique<TAValue>(), y = std::make_unique<TAValue>();
        for (int c = kRowLow; c <= kRowHigh; ++c) x->D(c) = MakeReal(-2 + c / Extended(50));
        x->constance = false;
        y->fill(MakeReal(0));
        const TVeltarfunction f = Compiled(text, mode::Graph);
        RowRequest request;
        request.f = &f;
        request.x = x.get();
        request.y = y.get();
        request.axis = EvalAxis{0, 200};
        RowResult result;
        EvalRow(request, result);
        return result.values().D(column);
    }
};

TEST_F(EvaluatorFormsTest, CoefficientsAndSolutions) {
    EXPECT_EQ(Calc("cof(2, (x+1)^3)").Value, 3);
    EXPECT_EQ(Calc("cof(0, 5)").Value, 5);
    EXPECT_FALSE(Calc("cof(1, sin x)").effective);
    EXPECT_NEAR(double(Calc("solv(x^2 = 2)").Value), -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(double(Calc("solv(x^2 = 2, 2)").Value), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Calc("solv(x^3 - x, 2)").Value, 0);
    EXPECT_NEAR(double(Calc("solv(x^2 = y)", 0, 9).Value), -3, 1e-12); // y is the caller's
    EXPECT_NEAR(double(Calc("x + cof(1, 3x + 4)", 1).Value), 4, 1e-12);
    EXPECT_NEAR(double(rowAt("cof(1, 3x + 4) + x", 100).Value), 3, 1e-12);
    EXPECT_NEAR(double(rowAt("solv(x^2 = 4, 2) * x", 150).Value), 2, 1e-12);
}

TEST_F(EvaluatorFormsTest, PrimitivesOfUserFunctions) {
    DefineUser(1, "x^3");
    EXPECT_NEAR(double(Calc("F(2)").Value), 4, 1e-12);
    DefineUser(1, "x^8");
    EXPECT_NEAR(double(Calc("F(1)").Value), 1.0 / 9, 1e-9);
    DefineUser(2, "x^2");
    EXPECT_NEAR(double(Calc("G(3)").Value), 9, 1e-12);
    DefineUser(3, "sin x");
    EXPECT_FALSE(Calc("H(1)").effective);
    EXPECT_NEAR(double(rowAt("G(x)", 200).Value), 8.0 / 3, 1e-12);
}

TEST_F(EvaluatorFormsTest, SubscriptsReadTheTable) {
    TGTable& t = Doc().TableCells;
    t.at(1, 1) = {true, 10, u"10"};
    t.at(2, 1) = {true, 20, u"20"};
    t.at(2, 2) = {true, 25, u"25"};
    EXPECT_EQ(Calc("a_1").Value, 20); // column a, index 1 is the second data row
    EXPECT_EQ(Calc("a_0 + a_1").Value, 30);
    Tvalue point = Calc("A_1"); // columns 1 and 2 of the second data row as a point
    EXPECT_EQ(point.dimension, kPair);
    EXPECT_EQ(point.Ivalue, 25);
    EXPECT_FALSE(Calc("a_5").effective);
}

TEST_F(EvaluatorFormsTest, GeometryThroughTheLanguage) {
    EXPECT_EQ(Calc("len((0,0),(3,4))").Value, 5);
    Tvalue m = Calc("mid((0,0),(4,2))");
    EXPECT_EQ(m.Value, 2);
    EXPECT_EQ(m.Ivalue, 1);
    EXPECT_NEAR(double(rowAt("len((0,0),(x,1))", 200).Value), std::sqrt(5.0), 1e-12);
}

TEST_F(EvaluatorFormsTest, StepsizeReadsTheParameterStep) {
    Doc().Prm(1).Delta = 0.25L;
    EXPECT_EQ(Calc("stepsize(a)").Value, 0.25);
    EXPECT_EQ(Calc("stepsize a").Value, 0.25);
}

} // namespace
} // namespace veltar::testing
