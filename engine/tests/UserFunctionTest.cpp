// User functions with their derivatives, the reference test, and the
// refusal of circular definitions.

#include "EngineFixture.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/References.h"
#include "engine/evaluation/RowRequest.h"

#include <cmath>

namespace veltar::testing {
namespace {

// Fixture for user-function tests: both helpers act on the document's user-function slots, which
// expressions call by name (slot 1 is called as f, slot 2 as g, slot 3 as h in the tests below).
class UserFunctionTest : public EngineTest {
protected:
    // Stores a definition into a user-function slot without any check.
    static void Store(int slot, const char* body) { DefineUser(slot, body); }

    // Runs the full acceptance of `body` for the slot under the slot's own name and reports true
    // for any refusal, not only a cycle, so a syntax error also counts as circular here; the
    // message is copied out only when a pointer is given.
    static bool Circular(int slot, const char* body, std::u16string* message = nullptr) {
        // Acceptance does not write the slot, so after a refused body the slot keeps its earlier
        // text and the next call sees the old definition.
        Acceptance a = AcceptDefinition(Doc().Usr[slot], U16(body), mode::UserFunction,
                                        UserFunctionName(slot), -1, true);
        if (message) *message = a.result.message;
        return !a.result.ok;
    }
};

// The second derivative gets a looser tolerance (1e-10 against 1e-12) because it is numerically
// less exact; f = x^2 gives f'(3) = 6 and f''(3) = 2.
TEST_F(UserFunctionTest, DerivativesBySevenPointRule) {
    Store(1, "x^2");
    EXPECT_EQ(Calc("f(3)").Value, 9);
    EXPECT_NEAR(double(Calc("f'(3)").Value), 6, 1e-12);
    EXPECT_NEAR(double(Calc("f''(3)").Value), 2, 1e-10);
    Store(2, "sin x");
    EXPECT_NEAR(double(Calc("g'(1)").Value), std::cos(1.0), 1e-12);
    // Each component is differentiated on its own: at x = 2 the derivative of x is 1 and of x^3 is
    // 3·2² = 12, which land in Value and Ivalue.
    Store(3, "(x, x^3)"); // a pair-valued function: componentwise
    Tvalue h = Calc("h'(2)");
    EXPECT_EQ(h.dimension, kPair);
    EXPECT_NEAR(double(h.Value), 1, 1e-12);
    EXPECT_NEAR(double(h.Ivalue), 12, 1e-10);
}

// Sqrt has no values left of 0, so the derivative at 0 stays undefined even once a view is
// present.
TEST_F(UserFunctionTest, DerivativeOfAOneSidedFunctionRetriesThenGivesUp) {
    Store(1, "Sqrt(x)");
    EXPECT_FALSE(Calc("f'(0)").effective); // no view: no finer step to retry with
    struct View : EvalHost {
        // The host reports a view area, which the engine uses to find the finer step for the
        // retry.
        std::optional<ViewArea> viewArea() const override { return ViewArea{-5, -5, 5, 5, 1000, 1000}; }
    } view;
    // The host is a local object, so it must be unset before the test ends or later evaluations
    // would reach a destroyed host.
    SetEvalHost(&view);
    EXPECT_FALSE(Calc("f'(0)").effective);                // still undefined at the finer step
    // The exact value is 1/(2·sqrt 0.01) = 1/(2·0.1) = 5.
    EXPECT_NEAR(double(Calc("f'(0.01)").Value), 5, 1e-6); // 1/(2 sqrt 0.01), after the retry
    SetEvalHost(nullptr);
}

// f = x^3 - 2x gives f' + f'' = 3x² - 2 + 6x, evaluated over a whole row at once and checked
// against that closed form.
TEST_F(UserFunctionTest, DerivativeGraphsAgreeWithTheScalarRule) {
    Store(1, "x^3 - 2x");
    TVeltarfunction g = Compiled("f'(x) + f''(x)", mode::Graph);
    auto x = std::make_unique<TAValue>(), y = std::make_unique<TAValue>();
    // Column c holds x = -2 + c/50, so column 0 is -2, column 50 is -1 and column 200 is 2.
    for (int c = kRowLow; c <= kRowHigh; ++c) x->D(c) = MakeReal(-2 + c / Extended(50));
    // x holds a different value in each column, and its constance flag is cleared to match.
    x->constance = false;
    y->fill(MakeReal(0));
    RowRequest request;
    request.f = &g;
    request.x = x.get();
    request.y = y.get();
    request.axis = EvalAxis{0, 200};
    RowResult result;
    EvalRow(request, result);
    const TAValue* out = &result.values();
    // Worked values: c = 0 gives t = -2 and 12 - 2 - 12 = -2; c = 200 gives t = 2 and 12 - 2 + 12
    // = 22.
    for (int c : {0, 50, 137, 200}) {
        Extended t = x->D(c).Value;
        EXPECT_NEAR(double(out->D(c).Value), double(3 * t * t - 2 + 6 * t), 1e-9) << c;
    }
}

TEST_F(UserFunctionTest, ReferencesFollowDefinitionsAndSkipBoundVariables) {
    // The Sum's bound variable a hides the parameter a, so the term a^2 does not refer to the
    // parameter.
    EXPECT_FALSE(ReferencesToken(tk::ParamA, Compiled("Sum(a, 1, 3, a^2)")));
    EXPECT_TRUE(ReferencesToken(tk::ParamA, Compiled("Sum(k, 1, 3, a*k)")));
    Store(1, "x + a");
    EXPECT_FALSE(ReferencesToken(tk::X, Compiled("f(2)"))); // f's x is its own argument
    EXPECT_TRUE(ReferencesToken(tk::ParamA, Compiled("f(2)")));
    // Point slot 8 is referenced by the token PointP + 7, and its definition uses b, which is
    // ParamA + 1.
    DefinePoint(8, "(b, 1)"); // A
    EXPECT_TRUE(ReferencesToken(tk::ParamA + 1, Compiled("A.x + 1")));
    EXPECT_TRUE(ReferencesToken(tk::PointP + 7, Compiled("A.x")));
    // Graph y2 is defined as c x, so it references c (ParamA + 2) but not d (ParamA + 3).
    Doc().Yfx[2].equation.TextType = u"c x";
    ASSERT_TRUE(CompileText(Doc().Yfx[2].equation, mode::Graph, true).ok);
    EXPECT_TRUE(ReferencesToken(tk::ParamA + 2, Compiled("y2 + 1")));
    EXPECT_FALSE(ReferencesToken(tk::ParamA + 3, Compiled("y2 + 1")));
}

// The message carries the refused body after a newline and " : ".
TEST_F(UserFunctionTest, CircularDefinitionsAreRefusedDiamondsAreNot) {
    std::u16string message;
    EXPECT_TRUE(Circular(1, "f(x) + 1", &message));
    EXPECT_EQ(U8(message), "関数の循環参照があります\n : f(x) + 1");
    Store(2, "f(x) * 2"); // g uses f
    // The cycle runs through another slot: f would use g, and g already uses f.
    EXPECT_TRUE(Circular(1, "g(x) + 1"));
    Store(2, "f1(x) + 1");
    Store(3, "f1(x) * 2");
    // g and h both use f1 and f uses both of them, so f1 is reached twice without any path leading
    // back to f.
    EXPECT_FALSE(Circular(1, "g(x) + h(x)")); // a diamond through f1
    Store(4, "x^2");
    // Redefining a slot is not counted as a cycle with its own old definition.
    EXPECT_FALSE(Circular(4, "x^3"));
}

// The locus of point A uses parameter a, and a is defined as A.x, so each depends on the other;
// the message lists the locus line and then the parameter line.
TEST_F(UserFunctionTest, ParameterAndLocusThatDependOnEachOtherAreRefused) {
    DefinePoint(8, "(1, 1)"); // A, moving on its locus C1
    TEquationFunction& c1 = Doc().Cfn[1];
    c1.equation.TextType = u"x^2 + y^2 = a";
    c1.LocusPointchar = u'A';
    ASSERT_TRUE(CompileEquation(c1, true).ok);
    Tparam& a = Doc().Prm(1);
    a.Defmode = true;
    a.Defprm.TextType = u"A.x";
    ASSERT_TRUE(CompileText(a.Defprm, mode::Plain, true).ok);
    std::u16string message;
    EXPECT_TRUE(CheckPrmLocusCycle(1, 1, &message));
    EXPECT_EQ(U8(message), "関数の循環参照があります\nC1: A: x^2 + y^2 = a\na: A.x");
    a.Defprm.TextType = u"2";
    ASSERT_TRUE(CompileText(a.Defprm, mode::Plain, true).ok);
    // Once a no longer uses A, the check over every parameter and locus finds no cycle.
    EXPECT_FALSE(CheckAllPrmLocusCycles());
}

// A successful acceptance hands back the compiled definition and leaves the slot's text untouched;
// restrictions refuse variables that are not allowed in a given kind of definition.
TEST_F(UserFunctionTest, AcceptanceLeavesTheSlotUnchangedAndAppliesRestrictions) {
    Store(1, "x + 1");
    Acceptance ok = AcceptDefinition(Doc().Usr[1], u"x*2", mode::UserFunction, u"f", -1, true);
    EXPECT_TRUE(ok.result.ok);
    EXPECT_EQ(Doc().Usr[1].TextType, u"x + 1");
    // The returned definition is the new body x*2, so 4 gives 8, while the slot still reads x + 1.
    EXPECT_EQ(Evaluate(ok.definition, MakeReal(4)).Value, 8);
    Acceptance bad = AcceptDefinition(Doc().Usr[1], u"x+", mode::UserFunction, u"f", -1, true);
    EXPECT_EQ(U8(bad.result.message), "式の最後が適切ではありません");
    Acceptance xy =
        AcceptDefinition(Doc().Prm(1).Defprm, u"x+1", mode::Plain, u"a", -1, true, Restriction::NoXY);
    EXPECT_EQ(U8(xy.result.message), "関数式に\"x\"や\"y\"は使えません");
    Acceptance yr =
        AcceptDefinition(Doc().Yfx[1].equation, u"r+1", mode::Graph, u"y1", -1, false, Restriction::NoYR);
    EXPECT_EQ(U8(yr.result.message), "関数式に\"y\"や\"r\"は使えません");
}

// The input order is a, c, b; ordering by references must give b (uses nothing), then a (uses b),
// then c (uses a).
TEST_F(UserFunctionTest, RecomputationOrderPutsDefinitionsAfterWhatTheyUse) {
    TVeltarfunction usesB = Compiled("b + 1"), usesNothing = Compiled("3"), usesA = Compiled("a * 2");
    std::vector<Definition> list = {
        {tk::ParamA, &usesB}, {tk::ParamA + 2, &usesA}, {tk::ParamA + 1, &usesNothing}};
    OrderByReferences(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].token, tk::ParamA + 1); // b first
    EXPECT_EQ(list[1].token, tk::ParamA);     // then a, which uses b
    EXPECT_EQ(list[2].token, tk::ParamA + 2); // then c, which uses a
}

} // namespace
} // namespace veltar::testing
