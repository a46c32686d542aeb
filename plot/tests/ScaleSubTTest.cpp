// One axis: the world/view mapping both ways and the choice of tick intervals.

#include "plot/axes/ScaleSubT.h"
#include "plot/pipeline/PlotState.h"

#include "engine/values/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltar {
namespace {

// An axis over its own stored state.
struct TestAxis {
    // axis is built from state. Members are initialised in declaration order, so state must stay
    // declared first.
    AxisState state;
    ScaleSubT axis;
    TestAxis(char16_t id, Extended low, Extended high, int pixels) : state(InitialAxis(id)), axis(id, state) {
        // VHigh, the pixel size, is set before SetArea and SetRatio so that the ratio is worked
        // out over it.
        axis.VHigh = pixels;
        EXPECT_TRUE(axis.SetArea(low, high));
        axis.SetRatio();
    }
};

struct TickCase {
    const char* name;
    Extended low, high, density, base;
    Extended width;
    int subdivisions;
};

// The columns are low, high, density, base, the expected interval and the expected subdivision
// count. For example, -5..5 at density 8 gives an interval of 1 split into 5.
const TickCase kTicks[] = {
    {"decimal", -5, 5, 8, 1, 1, 5},
    {"denser", -5, 5, 12, 1, 0.5L, 5},
    {"sparser", -5, 5, 3, 1, 2, 4},
    {"wide area", -100, 100, 8, 1, 20, 4},
    {"degrees", -30, 200, 8, 90, 15, 3},
    {"pi", -4, 4, 8, kPi, kPi / 4, 3},
    {"too small for degrees", -0.3L, 0.3L, 8, 90, 0.05L, 5},
    {"too large for degrees", 0, 36000, 8, 90, 3600, 5},
    {"no ticks below half an interval", -5, 5, 0.4L, 1, 10000000, 10},
};

TEST(ScaleSubTTest, TickIntervalsFollowTheirScheme) {
    for (const TickCase& t : kTicks) {
        TestAxis a(u'x', t.low, t.high, 600);
        ScaleSubT& axis = a.axis;
        axis.NUmberR = t.density;
        axis.Base = t.base;
        EXPECT_NEAR(double(axis.ScaleWidth()), double(t.width), 1e-12) << t.name;
        EXPECT_EQ(axis.widthboldcount, t.subdivisions) << t.name;
    }
    TestAxis a(u'x', -5, 5, 600);
    // With default settings over -5..5, the minor step is 0.2.
    EXPECT_NEAR(double(a.axis.SubWidth()), 0.2, 1e-15);
}

TEST(ScaleSubTTest, MappingBothWaysWithTheFlippedYAxis) {
    ResetPlotState();
    // x maps 10 units onto 500 px, so 50 px per unit. y maps 5 units onto 500 px, so 100 px per
    // unit, with larger values higher up. Row 100 is therefore 3 - 1 = 2.
    TestAxis ax(u'x', -5, 5, 500), ay(u'y', -2, 3, 500);
    ScaleSubT &x = ax.axis, &y = ay.axis;
    EXPECT_EQ(x.WtoV(0), 250);
    EXPECT_EQ(x.WtoV(-5), 0);
    EXPECT_EQ(y.WtoV(3), 0);    // top of the area
    EXPECT_EQ(y.WtoV(-2), 500); // bottom
    EXPECT_DOUBLE_EQ(double(x.VtoWE(250)), 0);
    EXPECT_DOUBLE_EQ(double(y.VtoWE(100)), 2);
    // The comma operator calls WtoVE first and then reads the OutOfArea flag it left. 6 lies
    // beyond the high bound of 5.
    EXPECT_TRUE((x.WtoVE(6), x.OutOfArea));
    EXPECT_FALSE((x.WtoVE(4), x.OutOfArea));
    Plot().ResolutionFactor = 4; // an export picture: four times the pixels
    // ResolutionFactor multiplies every pixel measure: 0 maps to 250 × 4 = 1000, and one unit
    // spans 50 × 4 = 200 px.
    EXPECT_EQ(x.WtoV(0), 1000);
    EXPECT_DOUBLE_EQ(double(x.VtoWE(1000)), 0);
    EXPECT_DOUBLE_EQ(double(x.WtoVRE(1)), 200);
    // The plot state is reset again so that the factor of 4 does not leak into later tests.
    ResetPlotState();
}

TEST(ScaleSubTTest, FarValuesAreClampedToThePixelLimit) {
    ResetPlotState();
    TestAxis a(u'x', -5, 5, 500);
    ScaleSubT& x = a.axis;
    // Out-of-range world values are clamped to ±100000 px and set OutOfArea, and NaN maps to 0.
    EXPECT_EQ(x.WtoV(1e30L), 100000);
    EXPECT_TRUE(x.OutOfArea);
    EXPECT_EQ(x.WtoV(-1e30L), -100000);
    EXPECT_EQ(x.WtoV(std::nan("")), 0);
}

TEST(ScaleSubTTest, ViewToWorldSnapsToIntegers) {
    TestAxis x(u'x', -5, 5, 500); // RatioV 0.02
    // Pixel 350 is -5 + 350 × 0.02 = 2.
    EXPECT_EQ(x.axis.VtoW(350), 2);
    // A pixel whose world value is 2.0000001 snaps to exactly 2.
    TestAxis shifted(u'x', -5.0000001L, 4.9999999L, 500);
    EXPECT_EQ(shifted.axis.VtoW(350), 2);
}

TEST(ScaleSubTTest, DensityRevisionAndSteps) {
    TestAxis a(u'x', -5, 5, 600);
    ScaleSubT& x = a.axis;
    Extended low = 0.3L, high = 20;
    // NumRevise clamps a density into the range 1 to 12: 0.3 becomes 1 and 20 becomes 12.
    x.NumRevise(low);
    x.NumRevise(high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 12);
    Extended before = x.ScaleWidth();
    // Narrow followed by Wide must bring the interval back to exactly its earlier value.
    EXPECT_TRUE(x.Narrow());
    EXPECT_LT(x.ScaleWidth(), before);
    EXPECT_TRUE(x.Wide());
    EXPECT_EQ(x.ScaleWidth(), before);
}

TEST(ScaleSubTTest, ReversedRangesAreRefused) {
    AxisState state = InitialAxis(u'x');
    ScaleSubT x(u'x', state);
    // Equal or reversed bounds are refused, and Low keeps its initial -5.
    EXPECT_FALSE(x.SetArea(3, 3));
    EXPECT_FALSE(x.SetArea(5, -5));
    EXPECT_EQ(x.Low, -5);
}

TEST(ScaleSubTTest, BaseFromTextAndMeshPosition) {
    TestAxis a(u'x', -5, 5, 500);
    ScaleSubT& x = a.axis;
    std::u16string normalised, message;
    // Pi/2 is accepted as a base, after which base_2Pi reports true. Invalid text fails and is
    // expected to return the fixed error message shown.
    EXPECT_TRUE(x.BaseFromText(u"Pi/2", &normalised, &message));
    EXPECT_TRUE(x.base_2Pi());
    EXPECT_FALSE(x.BaseFromText(u"abc+", &normalised, &message));
    EXPECT_EQ(message, u"数値の形式が不正です");
    x.Base = 1;
    // At 50 px per unit, pixel 262 is (262 - 250) / 50 = 0.24 units, which rounds to tick 0. Pixel
    // 300 is exactly 1.
    EXPECT_EQ(x.MeshPosition(262), 0); // 0.24 is nearest the tick 0
    EXPECT_EQ(x.MeshPosition(300), 1);
}

} // namespace
} // namespace veltar
