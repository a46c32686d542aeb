// Sampling of the curve-kind points: the parameter values taken, both
// evaluation paths, polar radii refused in circle mode 2, and what the
// sampling leaves behind.

#include "PlotFixture.h"

#include "engine/compiler/Tokens.h"
#include "plot/graphs/Locus.h"

#include <cmath>
#include <string>
#include <vector>

namespace veltar::testing {
namespace {

class LocusTest : public PlotTest {
protected:
    // Each char becomes one char16_t code unit, so only plain ASCII text comes through unchanged.
    static std::u16string U16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

    // The text is stored first and then compiled into `slot`. A failed ASSERT_TRUE ends only this
    // helper, so the calling test goes on.
    static void Compile(TVeltarfunction& f, int slot, const std::string& text) {
        f.TextType = U16(text);
        ASSERT_TRUE(CompileText(f, slot, true).ok) << text;
    }

    // A curve-kind point in `slot` swept by t over [low, high].
    static void Curve(int slot, PointKind kind, const std::string& vector, const std::string& low,
                      const std::string& high, Extended step, char16_t letter = u't') {
        // The sweep's letter, step, vector and both range ends all live on the point in `slot`.
        // The range ends are compiled as formulas, so a bound like "sqrt(-1)" is possible.
        TPointFunction& p = Doc().Pnt[std::size_t(slot)];
        p.kind = kind;
        p.prmChar = letter;
        p.prmD = step;
        Compile(p.pV, slot, vector);
        Compile(p.prmLowStr, slot, low);
        Compile(p.PrmHighStr, slot, high);
        // getLocusValue resamples only slots marked here. The last test shows old samples being
        // kept once the marks are cleared.
        GraphScale().changes.MarkChanged(TokenOfPointNumber(slot));
    }

    static std::vector<Extended> Parameters(const Tlocus& locus) {
        // Collects the swept value of every sample, in Pdata order.
        std::vector<Extended> values;
        for (const TLocusPoint& p : locus.Pdata) values.push_back(p.PValue);
        return values;
    }
};

// Step 0.3 over [0, 1] gives 0, 0.3, 0.6 and 0.9. The next step would reach 1.2, past the range,
// so the end 1 is taken as a fifth sample instead.
TEST_F(LocusTest, RangeEndIsAlwaysSampled) {
    // Sum makes the sampling take one value at a time.
    for (const char* vector : {"(cos t, sin t)", "(cos t, Sum(k,1,2,sin t)/2)"}) {
        Curve(1, PointKind::ParametricCurve, vector, "0", "1", 0.3L);
        getLocusValue(GraphScale(), false);
        const Tlocus& locus = GraphScale().LocusValue[1];
        ASSERT_EQ(locus.lastPointNo(), 5) << vector;
        const std::vector<Extended> expected{0, 0.3L, 0.6L, 0.9L, 1};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(double(locus.Pdata[i].PValue), double(expected[i]), 1e-15) << vector;
            EXPECT_TRUE(locus.Pdata[i].effective);
            EXPECT_NEAR(double(locus.Pdata[i].pxv), std::cos(double(expected[i])), 1e-12) << vector;
            EXPECT_NEAR(double(locus.Pdata[i].Pyv), std::sin(double(expected[i])), 1e-12) << vector;
        }
    }
}

// With step 1 over [0, 3000] both ends count, giving 3001 samples. Indices 2500 and 2501 are
// compared so that values on both sides of that index are checked.
TEST_F(LocusTest, LongRangesRunInBatchesAndStopAtTheSampleLimit) {
    Curve(2, PointKind::PointSequence, "(t, 2t)", "0", "3000", 1);
    getLocusValue(GraphScale(), false);
    const Tlocus& seq = GraphScale().LocusValue[2];
    ASSERT_EQ(seq.lastPointNo(), 3001);
    for (int i : {0, 2500, 2501, 3000}) {
        EXPECT_EQ(seq.Pdata[i].PValue, i);
        EXPECT_EQ(seq.Pdata[i].Pyv, 2 * i);
    }

    // Step 0.0001 over [0, 1] would ask for 10001 samples, and the count stops at
    // Tlocus::kMaxSamples.
    Curve(3, PointKind::ParametricCurve, "(t, t)", "0", "1", 0.0001L);
    getLocusValue(GraphScale(), false);
    EXPECT_EQ(GraphScale().LocusValue[3].lastPointNo(), Tlocus::kMaxSamples);
}

TEST_F(LocusTest, EmptyRangesHaveNoSamples) {
    // The three empty cases are: low above high, a zero step, and an upper end that does not
    // evaluate. Each leaves no samples.
    for (auto [low, high, step] : {std::tuple{"1", "0", 0.1L}, {"0", "1", 0.0L}, {"0", "sqrt(-1)", 0.1L}}) {
        Curve(1, PointKind::ParametricCurve, "(t, t)", low, high, step);
        getLocusValue(GraphScale(), false);
        EXPECT_EQ(GraphScale().LocusValue[1].lastPointNo(), 0) << low << " " << high << " " << double(step);
    }
}

// The radius is cos θ. In mode 1 no sample is undefined. In mode 2 exactly the samples with cos θ
// < 0 lose `effective`.
TEST_F(LocusTest, NegativePolarRadiiAreUndefinedInCircleMode2) {
    TPointFunction& p = Doc().Pnt[1];
    Compile(p.Pr, 1, "cos @"); // @ is how θ is typed on a plain keyboard
    Curve(1, PointKind::PolarCurve, "(cos @ cos @, cos @ sin @)", "0", "6.3", 0.1L, u'θ');
    for (int mode : {1, 2}) {
        TheDocument().options.CircleMode = std::uint8_t(mode);
        // Changing CircleMode alone does not mark the curve, so the slot is marked again for the
        // second pass to resample.
        GraphScale().changes.MarkChanged(TokenOfPointNumber(1));
        getLocusValue(GraphScale(), false);
        int undefined = 0;
        for (const TLocusPoint& s : GraphScale().LocusValue[1].Pdata) {
            const bool negative = std::cos(double(s.PValue)) < 0;
            if (!s.effective) ++undefined;
            if (mode == 2) {
                EXPECT_EQ(s.effective, !negative) << double(s.PValue);
            }
        }
        if (mode == 1) {
            EXPECT_EQ(undefined, 0);
        }
    }
}

// Step 0.5 gives t = 0, 0.5, 1, so Pdata[2] has x = a·1 = 2. After a becomes 3 without a change
// mark, x must still be 2.
TEST_F(LocusTest, OnlyChangedCurvesAreResampledAndValuesAreKept) {
    Curve(1, PointKind::ParametricCurve, "(a t, t)", "0", "1", 0.5L);
    Doc().Prm(1).Value = 2;
    getLocusValue(GraphScale(), false);
    EXPECT_EQ(GraphScale().LocusValue[1].Pdata[2].pxv, 2);

    Doc().Prm(1).Value = 3;
    GraphScale().changes.ClearChanges();
    getLocusValue(GraphScale(), false);
    EXPECT_EQ(GraphScale().LocusValue[1].Pdata[2].pxv, 2) << "resampled without a change";

    // The swept parameter t keeps its value after sampling.
    EXPECT_EQ(Doc().Prm(ParamSlotOfLetter(u"t")).Value, 1);
}

} // namespace
} // namespace veltar::testing
