// The integral window's values against values computed independently.

#include "ui/integral/IntegralValues.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltar {
namespace {

// Checks the integral values, their text and the parsing of slice counts against closed-form
// results. SetUp resets the engine settings, evaluation state and document slots, and sets the
// interval to its defaults with bounds -1 to 1. Graph compiles text into a document slot, and
// Value runs a fresh ComputeIntegrals on the current interval for one graph index. Tests therefore
// change interval fields first and read values afterwards.
class IntegralValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineSettings();
        ResetEvalState();
        ResetDocumentSlots();
        interval = Tinterval{};
        Bounds(-1, 1);
    }
    // The document slots are shared through Doc(), so they are cleared here to keep one test's
    // graphs out of the next.
    void TearDown() override { ResetDocumentSlots(); }
    static void Graph(int slot, const char16_t* text) {
        TVeltarfunction& f = Doc().Yfx[std::size_t(slot)].equation;
        f.TextType = text;
        ASSERT_TRUE(CompileText(f, mode::Graph, false).ok);
    }
    void Bounds(Extended s, Extended e) {
        interval.Svalue = MakeReal(s);
        interval.Evalue = MakeReal(e);
    }
    double Value(int graph) const {
        // Values are indexed by graph slot; an empty optional means that graph has no value.
        const auto v = ComputeIntegrals(interval).values[std::size_t(graph)];
        EXPECT_TRUE(v.has_value());
        // NAN makes the caller's comparison fail too, alongside the EXPECT above.
        return v ? double(*v) : NAN;
    }
    Tinterval interval;
};

TEST_F(IntegralValuesTest, AgainstClosedForms) {
    Graph(1, u"x^2");
    Graph(2, u"x");
    Graph(3, u"sin(x)");
    Graph(4, u"x^9+x^8");
    // x^2 over [-1, 1] is 2/3, shown with 14 decimals.
    EXPECT_EQ(IntegralText(ComputeIntegrals(interval), 1), QStringLiteral("0.66666666666667"));
    EXPECT_NEAR(Value(2), 0, 1e-15);
    // The odd term x^9 contributes 0 and x^8 contributes 2/9.
    EXPECT_NEAR(Value(4), 2.0 / 9, 1e-14) << "exact up to degree 9";
    Bounds(0, M_PI);
    EXPECT_NEAR(Value(3), 2, 1e-12);
}

TEST_F(IntegralValuesTest, AreaModeSwappedBoundsAndDifferences) {
    Graph(1, u"x^2");
    Graph(2, u"x");
    interval.AreaQ = true;
    // Area mode integrates |x|, giving 1 over [-1, 1] where the signed value is 0.
    EXPECT_NEAR(Value(2), 1, 1e-12);
    Bounds(1, -1);
    EXPECT_NEAR(Value(2), -1, 1e-12) << "swapped bounds change the sign in area mode too";
    // x^2 from 1 down to -1 is -2/3.
    EXPECT_NEAR(Value(1), -2.0 / 3, 1e-14);
    interval.AreaQ = false;
    Bounds(0, 1);
    interval.SFuncno = 2; // x^2 - x over [0, 1]: -1/6
    EXPECT_NEAR(Value(1), -1.0 / 6, 1e-14);
    EXPECT_EQ(Value(2), 0) << "the row of the subtracted graph itself";
}

TEST_F(IntegralValuesTest, HiddenUndefinedAndMissing) {
    Graph(1, u"x^2");
    Graph(2, u"x^0.5"); // undefined left of 0: counts as 0
    Graph(3, u"1");
    Doc().Yfx[3].visible = false;
    // More slices, because the square root near 0 is not polynomial; hence the looser 1e-4
    // tolerance.
    interval.SliceNo = 200;
    EXPECT_NEAR(Value(2), 2.0 / 3, 1e-4);
    // A hidden graph still has a value, and it is 0.
    EXPECT_EQ(Value(3), 0);
    // Slot 5 was never defined, so it has no value at all.
    EXPECT_FALSE(ComputeIntegrals(interval).values[5].has_value());
    // With an undefined end bound no graph gets a value, and the text becomes "---".
    interval.Evalue = MakeUndefined(1);
    const IntegralValues undefined = ComputeIntegrals(interval);
    EXPECT_FALSE(undefined.boundsDefined);
    EXPECT_EQ(IntegralText(undefined, 1), QStringLiteral("---"));
}

TEST_F(IntegralValuesTest, SliceCounts) {
    struct Case {
        const char* text;
        std::optional<int> count;
    };
    // Only whole numbers from 1 to 200 are accepted; zero, 201, empty, negative and fractional
    // text all give no count.
    for (const Case& c : {Case{"0", std::nullopt}, Case{"201", std::nullopt}, Case{"200", 200}, Case{"1", 1},
                          Case{"", std::nullopt}, Case{"-3", std::nullopt}, Case{"2.5", std::nullopt}})
        EXPECT_EQ(ParseSliceCount(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST_F(IntegralValuesTest, MoreSlicesKeepPolynomialsExact) {
    Graph(1, u"x^2");
    // x^2 stays exact to 1e-14 whether there is 1 slice, 10 or 200.
    for (int n : {1, 10, 200}) {
        interval.SliceNo = n;
        EXPECT_NEAR(Value(1), 2.0 / 3, 1e-14) << n;
    }
}

} // namespace
} // namespace veltar
