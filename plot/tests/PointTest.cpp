// Points: evaluation order, bound points, clipping, ellipses and point drawing.

#include "PlotFixture.h"

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/References.h"
#include "plot/points/PointGraph.h"
#include "plot/points/PointSearch.h"
#include "plot/points/PointValues.h"
#include "plot/points/ViewClip.h"

#include <cmath>

namespace veltar::testing {
namespace {

class PointTest : public PlotTest {
protected:
    // Value reads the computed result for a point slot from the document's value table, after
    // GetPrmPntValue has filled it.
    static const TPointValue& Value(int slot) { return Doc().PntValue[slot]; }
    // Draw sets the objects-changed flag before SetScales and then returns the first graph layer.
    static QImage Draw(ScaleT& plane) {
        plane.changes.ObjectsChanged = true;
        plane.SetScales();
        return plane.GraphLayers[0];
    }
};

// In the formulas, the slots kA and kB are referred to as A and B.
constexpr int kP = 1, kQ = 2, kA = 8, kB = 9;

// A is defined through B, and B through the parameter a. With a = 3, B = (3, 2) and A = B + (1, 1)
// = (4, 3). The list must therefore put slot 9 before slot 8.
TEST_F(PointTest, DefinitionThroughALaterSlotIsComputedAfterIt) {
    Point(kB, PointKind::Point, u"(a,2)");
    Point(kA, PointKind::Point, u"B+(1,1)");
    Doc().Prm(1).Value = 3;
    const std::vector<TPrmPnt> list = BuildPrmPntList(GraphScale());
    // at gives the position of a slot's point entry in the evaluation list, or the list's size if
    // the slot is absent.
    auto at = [&](int slot) {
        return std::find_if(
                   list.begin(), list.end(),
                   [&](const TPrmPnt& e) { return e.VType == PrmPntType::Pnt && e.SubIndex == slot; }) -
               list.begin();
    };
    EXPECT_LT(at(kB), at(kA));
    GetPrmPntValue(GraphScale());
    EXPECT_DOUBLE_EQ(double(Value(kA).pxv), 4);
    EXPECT_DOUBLE_EQ(double(Value(kA).Pyv), 3);
    EXPECT_EQ(Value(kA).kind, PointKind::Point);
}

TEST_F(PointTest, CircularDefinitionsAcrossPointsAndParametersAreRefused) {
    Point(kB, PointKind::Point, u"(a,1)");
    TVeltarfunction def;
    def.TextType = u"B.x+1";
    ASSERT_TRUE(CompileText(def, mode::Plain, true).ok);
    Doc().Prm(1).Defmode = true;
    Doc().Prm(1).Defprm = def;
    // Parameter a defined as B.x + 1, while B = (a, 1), closes a loop through a point and a
    // parameter.
    EXPECT_TRUE(CheckCircular(u"a", def, -1)) << "a = B.x + 1 while B = (a, 1)";
    Point(kA, PointKind::Point, u"(1,1)");
    TVeltarfunction other;
    other.TextType = u"A+(1,0)";
    ASSERT_TRUE(CompileText(other, kB, true).ok);
    // B = A + (1, 0) with A constant depends on A only one way, so no loop is reported.
    EXPECT_FALSE(CheckCircular(u"B", other, kB));
}

TEST_F(PointTest, ACycleThatSlippedInStillFinishes) {
    Point(kA, PointKind::Point, u"(1,1)");
    Point(kB, PointKind::Point, u"A+(1,0)");
    // A's text is replaced and compiled directly after B exists, so A and B depend on each other
    // without any check refusing it.
    Doc().Pnt[kA].pV.TextType = u"B+(1,0)";
    ASSERT_TRUE(CompileText(Doc().Pnt[kA].pV, kA, true).ok);
    GetPrmPntValue(GraphScale());
    EXPECT_EQ(Value(kA).kind, PointKind::None); // the depth limit leaves both undefined
    EXPECT_EQ(Value(kB).kind, PointKind::None);
}

struct RadiusRow {
    const char* name;
    int circleMode;
    const char16_t* radius;
    PointKind valueKind;
};

class CircleModeTest : public PointTest, public ::testing::WithParamInterface<RadiusRow> {};

// Circle mode 2 makes a circle with a negative radius undefined, while mode 1 keeps it as a
// circle. A positive radius is a circle in either mode.
TEST_P(CircleModeTest, NegativeRadius) {
    TheDocument().options.CircleMode = std::uint8_t(GetParam().circleMode);
    Point(kP, PointKind::Circle, u"(0,0)", GetParam().radius);
    GetPrmPntValue(GraphScale());
    EXPECT_EQ(Value(kP).kind, GetParam().valueKind);
}

INSTANTIATE_TEST_SUITE_P(Rows, CircleModeTest,
                         ::testing::Values(RadiusRow{"Mode2Negative", 2, u"-1", PointKind::None},
                                           RadiusRow{"Mode1Negative", 1, u"-1", PointKind::Circle},
                                           RadiusRow{"Mode2Positive", 2, u"1", PointKind::Circle}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointTest, BoundPointFindsTheCurveInTheGrid) {
    // 400 px over 8 units gives 50 px per unit, so one pixel is 0.02 units. That is why the result
    // is checked to within 0.021.
    ScaleT& plane = Plane(400, 400, -4, 4, -4, 4); // 50 px per unit
    TEquationFunction& c = Doc().Cfn[1];
    c.equation.TextType = u"x^2+y^2=1";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    c.LocusPointchar = u'P';
    Tcfnimage& grid = plane.cfnImages[1];
    grid.clear();
    // The curve grid is filled by hand. Each pixel lying within half a pixel of the unit circle
    // sets one bit, with each word covering a 4×4 block. For example, pixel (301, 6) is in block
    // (75, 1) and sets bit 4 × 1 + 2 = 6.
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j) {
            const double d = std::hypot(double(plane.x.VtoWE(i)), double(plane.y.VtoWE(j)));
            if (std::fabs(d - 1) * 50 <= 0.5) {
                grid.words[(i / 4) * kCfnBlockRows + j / 4] |= std::uint16_t(1u << (4 * (i % 4) + j % 4));
                grid.words[kCfnAnyWord] = 1;
            }
        }
    grid.words[kCfnValidWord] = 1;
    // The point starts at (3, 0) and is expected to move to the nearest marked curve point, (1,
    // 0).
    Point(kP, PointKind::Point, u"(3,0)");
    GetPrmPntValue(plane);
    EXPECT_NEAR(double(Value(kP).pxv), 1, 0.021);
    EXPECT_NEAR(double(Value(kP).Pyv), 0, 0.021);
    c.visible = false;
    GetPrmPntValue(plane);
    EXPECT_DOUBLE_EQ(double(Value(kP).pxv), 3) << "a hidden curve leaves the point where it is";
}

TEST_F(PointTest, BoundPointSearchesTheRegionDirectly) {
    ScaleT& plane = Plane(400, 400, -4, 4, -4, 4);
    TEquationFunction& c = Doc().Cfn[2];
    c.equation.TextType = u"x^2+y^2<=1";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    // Without a grid, the search works on the compiled region itself. It returns the found
    // position as Value and Ivalue, which are compared here as x and y.
    const Tvalue found = searchPos(plane, 2, kP, c.equation, 3, 0);
    ASSERT_TRUE(found.effective);
    // The first hit of the growing circles, bisected to the region's edge.
    EXPECT_NEAR(double(std::hypot(found.Value, found.Ivalue)), 1, 0.02);
    EXPECT_GT(double(found.Value), 0.9);
    // After the search, PointInProgress is reset to -1.
    EXPECT_EQ(Eval().PointInProgress, -1);
    // x² + y² ≤ -1 holds nowhere, so the search must report no result.
    c.equation.TextType = u"x^2+y^2<=-1";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    EXPECT_FALSE(searchPos(plane, 2, kP, c.equation, 3, 0).effective);
}

TEST_F(PointTest, SegmentFarAwayIsClippedWithoutOverflow) {
    // 100 px per unit with the origin at (200, 200). The far end (1e9, 1e9) is clipped to a
    // bounded pixel position that still lies on the 45° line.
    ScaleT& plane = Plane(400, 400, -2, 2, -2, 2);
    QPoint a, b;
    ASSERT_TRUE(GetWtoVSeg(plane, FigureType::Segment, a, b, 0, 0, 1e9, 1e9));
    EXPECT_EQ(a, QPoint(200, 200));
    EXPECT_GT(b.x(), 400);
    EXPECT_LT(b.y(), 0);
    EXPECT_LT(b.x(), 5000);
    EXPECT_NEAR(b.x() - 200, 200 - b.y(), 2) << "the end stays on the diagonal";
}

TEST_F(PointTest, LineThroughFarPointsCrossesTheArea) {
    ScaleT& plane = Plane(400, 400, -2, 2, -2, 2);
    QPoint a, b;
    // In pixels, x = -2 gives y = -1, which maps to row 200 + 100 = 300. Leaving at y = 2 gives x
    // = 1, which maps to column 300.
    ASSERT_TRUE(GetWtoVSeg(plane, FigureType::Line, a, b, -1e8, -1e8 + 1, 1e8, 1e8 + 1));
    EXPECT_EQ(a, QPoint(0, 300)); // y = x + 1 enters at x = -2, leaves at y = 2
    EXPECT_EQ(b, QPoint(300, 0));
    EXPECT_FALSE(GetWtoVSeg(plane, FigureType::Line, a, b, -1e8, 1e7, 1e8, 1e7))
        << "a line above the area misses it";
    TpointE q1, q2;
    // getEdgePoint takes two view points and returns the line's edge crossings, ordered from the
    // first point toward the second.
    EXPECT_TRUE(getEdgePoint(plane, {300, 0}, {0, 100}, q1, q2));
    EXPECT_GT(q1.x, q2.x) << "ordered from the first point toward the second";
}

TEST_F(PointTest, CircleIsAnEllipseWhenScalesDiffer) {
    ScaleT& plane = Plane(400, 200, -2, 2, -2, 2); // 100 px per unit in x, 50 in y
    // The interior is white and the rim is black and 1 px wide, so only the rim shows as dark. A
    // radius of 1 reaches column 300 in x and row 50 in y.
    Point(kP, PointKind::Circle, u"(0,0)", u"1");
    Doc().Pnt[kP].PColorNo = kWhite;
    Doc().Pnt[kP].RcolorNo = 0;
    Doc().Pnt[kP].RWidth = 1;
    const QImage image = Draw(plane);
    EXPECT_GT(DarkInColumn(image, 300, 0, 200), 0) << "x radius 100 px";
    EXPECT_EQ(DarkInColumn(image, 305, 0, 200), 0);
    EXPECT_TRUE(Dark(image, 200, 50) || Dark(image, 200, 49) || Dark(image, 200, 51)) << "y radius 50 px";
    EXPECT_FALSE(Dark(image, 200, 30));
}

TEST_F(PointTest, HorizontalLineAndStrip) {
    ScaleT& plane = Plane(200, 200, -2, 2, -2, 2); // 50 px per unit
    // The line y = 0 lands on row 100, at 50 px per unit. Row 75 is y = 0.5 and row 50 is y = 1.
    Point(kP, PointKind::HorizontalLine, u"0");
    Doc().Pnt[kP].PColorNo = 0;
    Doc().Pnt[kP].PWidth = 1;
    Doc().Pnt[kP].DcolorNo = 0x0000FF;
    // The test expects the fill number 0x0000FF to show as qRgb(255, 0, 0).
    Doc().Pnt[kP].PtnNo = 1;
    QImage image = Draw(plane);
    EXPECT_TRUE(Dark(image, 10, 100));
    EXPECT_EQ(image.pixel(10, 75), qRgb(255, 255, 255)) << "no strip without a width";
    Doc().Pnt[kP].Pr.TextType = u"1";
    ASSERT_TRUE(CompileText(Doc().Pnt[kP].Pr, kP, true).ok);
    image = Draw(plane);
    EXPECT_EQ(image.pixel(10, 75), qRgb(255, 0, 0)) << "the strip 0 <= y <= 1 is filled";
    EXPECT_TRUE(Dark(image, 10, 50)) << "the second bound is drawn";
    EXPECT_EQ(image.pixel(10, 120), qRgb(255, 255, 255));
}

TEST_F(PointTest, HollowPointStaysWhiteOverARegion) {
    ScaleT& plane = Plane(200, 200, -2, 2, -2, 2);
    TEquationFunction& c = Doc().Cfn[1];
    // The region x < 1 is hatched in colour 0. The hollow point at the origin, 4 px wide, must
    // keep its centre pixels white.
    c.equation.TextType = u"x<1";
    c.Colorno = 0;
    ASSERT_TRUE(CompileEquation(c, true).ok);
    Point(kP, PointKind::Point, u"(0,0)");
    Doc().Pnt[kP].PStyle = 1;
    Doc().Pnt[kP].PWidth = 4;
    Doc().Pnt[kP].PColorNo = 0xFF0000;
    const QImage image = Draw(plane);
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(101, 100), qRgb(255, 255, 255));
    bool hatched = false;
    // Row 30 is y = 1.4, inside the region. Some pixel between columns 92 and 108 must carry the
    // black hatch.
    for (int x = 92; x <= 108; ++x) hatched = hatched || image.pixel(x, 30) == qRgb(0, 0, 0);
    EXPECT_TRUE(hatched) << "the hatch is there away from the point";
}

TEST_F(PointTest, HugeCircleDrawsItsVisibleArc) {
    ScaleT& plane = Plane(200, 200, -2, 2, -2, 2);
    // Centre 1e6 below the area's middle, radius through the middle.
    Point(kP, PointKind::Circle, u"(0,-20000)", u"20000");
    Doc().Pnt[kP].PColorNo = kWhite;
    Doc().Pnt[kP].RcolorNo = 0;
    Doc().Pnt[kP].RWidth = 1;
    Doc().Pnt[kP].DcolorNo = 0x00FF00;
    Doc().Pnt[kP].PtnNo = 1;
    const QImage image = Draw(plane);
    for (int x : {0, 100, 199}) EXPECT_GT(DarkInColumn(image, x, 97, 103), 0) << x;
    EXPECT_EQ(image.pixel(100, 150), qRgb(0, 255, 0)) << "inside is filled";
    EXPECT_EQ(image.pixel(100, 50), qRgb(255, 255, 255));
}

} // namespace
} // namespace veltar::testing
