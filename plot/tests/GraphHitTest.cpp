// The hit tests of graphs, implicit functions and curves, dragging a curve
// point by its parameter, snapping onto graphs, and the interval's ends.

#include "PlotFixture.h"

#include "engine/compiler/Tokens.h"
#include "plot/graphs/Locus.h"
#include "plot/interaction/CurveHit.h"
#include "plot/interaction/DragSnap.h"
#include "plot/interaction/GraphHit.h"
#include "plot/interaction/IntervalDrag.h"
#include "plot/interaction/PointHit.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/points/PointValues.h"

#include <cmath>

namespace veltar::testing {
namespace {

// kA is the point slot referred to as "A" by the graph "A.y"; kCurve is the slot used for the
// swept curves.
constexpr int kA = 8, kCurve = 9;

// 500 x 500 pixels over -2.5..2.5 both ways: 100 pixels a unit, the origin at (250, 250).
class GraphHitTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // At 100 pixels a unit, a tenth of a unit is 10 pixels, which the cursor rows below rely
        // on.
        Plane(500, 500, -2.5L, 2.5L, -2.5L, 2.5L);
    }
    // Clears the interval overlay host, including the toolDown hook one test installs.
    void TearDown() override { IntervalHost() = IntervalOverlayHost{}; }

    static ScaleT& plane() { return GraphScale(); }
    // World to pixel: for example Vx(1) = 350 and Vy(1) = 150, with the y axis pointing down on
    // screen.
    static Extended Vx(Extended x) { return plane().x.WtoVE(x); }
    static Extended Vy(Extended y) { return plane().y.WtoVE(y); }

    // A failed ASSERT here ends only this helper, not the calling test.
    static void Implicit(int k, const char16_t* text) {
        TEquationFunction& c = Doc().Cfn[k];
        c.equation.TextType = text;
        ASSERT_TRUE(CompileEquation(c, true).ok);
    }
    // A curve-kind point swept by t over [low, high] in steps of `step`, sampled.
    static void Curve(int slot, PointKind kind, const char16_t* vector, const char16_t* low,
                      const char16_t* high, Extended step) {
        // Fills the point slot's kind, parameter letter and step, then compiles the vector and
        // both ends of the range into the slot.
        TPointFunction& p = Doc().Pnt[std::size_t(slot)];
        p.kind = kind;
        p.prmChar = u't';
        p.prmD = step;
        for (auto [f, text] : {std::pair{&p.pV, vector}, {&p.prmLowStr, low}, {&p.PrmHighStr, high}}) {
            f->TextType = text;
            ASSERT_TRUE(CompileText(*f, slot, true).ok);
        }
        // Marks the point changed, then samples the locus and evaluates the point values, in that
        // order.
        plane().changes.MarkChanged(TokenOfPointNumber(slot));
        getLocusValue(plane(), false);
        GetPrmPntValue(plane());
    }
};

struct GraphRow {
    const char* name;
    Extended cursorX, cursorY; // world
    int expected;              // slot found
    Extended onX, onY;         // the position reported (world), when found
};

void PrintTo(const GraphRow& row, std::ostream* os) {
    *os << row.name;
}

class YfxHits : public GraphHitTest, public ::testing::WithParamInterface<GraphRow> {};

// y1 = x^2/4, y2 = -1 (hidden unless the row says so), y3 = 2.
TEST_P(YfxHits, TheGraphWithinTheToleranceIsFoundOnItsCurve) {
    Graph(1, u"x^2/4");
    Graph(2, u"-1");
    Graph(3, u"2");
    // Graph 2 is hidden for every row; the HiddenGraphIsSkipped row checks that it is passed over.
    Doc().Yfx[2].visible = false;
    const GraphRow& row = GetParam();
    Extended rx = 0, ry = 0;
    // The last two arguments are the tolerance, where 0 keeps the default, and the point being
    // dragged, where 0 means none.
    EXPECT_EQ(OnYfxNo(plane(), Vx(row.cursorX), Vy(row.cursorY), rx, ry, 0, 0), row.expected);
    // A miss reports no position, so rx and ry are left unchecked.
    if (row.expected == 0) return;
    EXPECT_NEAR(double(rx), double(row.onX), 0.005);
    EXPECT_NEAR(double(ry), double(row.onY), 0.005);
}

// TenPixelsAbove: the cursor is 0.1 units above y = 0.25. The nearest point is at x = 1.04, y =
// 1.04² / 4 = 0.2704. HorizontalLineNear is 8 pixels below y = 2, while BeyondTheTolerance is 30
// pixels above the parabola's vertex.
INSTANTIATE_TEST_SUITE_P(
    Cursor, YfxHits,
    ::testing::Values(GraphRow{"OnTheParabola", 1, 0.25L, 1, 1, 0.25L},
                      // 10 pixels above the parabola at x = 1: the foot lies up and to the right.
                      GraphRow{"TenPixelsAbove", 1, 0.35L, 1, 1.04L, 0.2704L},
                      GraphRow{"HorizontalLineNear", 0.5L, 1.92L, 3, 0.5L, 2},
                      GraphRow{"BeyondTheTolerance", 0, 0.3L, 0, 0, 0},
                      GraphRow{"HiddenGraphIsSkipped", 0, -0.95L, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphHitTest, TheSmallestToleranceDecidesBetweenTwoGraphs) {
    Graph(1, u"0.15");
    Graph(2, u"-0.05");
    Extended rx = 0, ry = 0;
    // Graph 1 lies 15 pixels above the cursor and graph 2 lies 5 pixels below it.
    EXPECT_EQ(OnYfxNo(plane(), Vx(0), Vy(0), rx, ry, 0, 0), 2) << "5 pixels away beats 15";
    EXPECT_NEAR(double(ry), -0.05, 1e-9);
    EXPECT_EQ(OnYfxNo(plane(), Vx(0), Vy(0), rx, ry, 4, 0), 0) << "nearL 4 tests t = 2 and 4 only";
}

TEST_F(GraphHitTest, AGraphThatUsesTheDraggedPointIsSkipped) {
    PlainPoint(kA, u"1", u"1");
    Graph(1, u"A.y");
    GetPrmPntValue(plane());
    Extended rx = 0, ry = 0;
    EXPECT_EQ(OnYfxNo(plane(), Vx(0), Vy(1.02L), rx, ry, 0, 0), 1);
    // With kA as the dragged point, graph 1 is skipped because its formula reads A.y.
    EXPECT_EQ(OnYfxNo(plane(), Vx(0), Vy(1.02L), rx, ry, 0, kA), 0);
}

TEST_F(GraphHitTest, AnImplicitCurveIsFoundAndTheCrossingRefined) {
    Implicit(1, u"x^2+y^2=1");
    Implicit(2, u"y>2");
    Extended rx = 0, ry = 0;
    // The cursor lies at radius about 1.056, some 6 pixels outside the unit circle.
    ASSERT_EQ(OnCfnNo(plane(), Vx(0.6L), Vy(0.87L), rx, ry, 0, 0), 1);
    EXPECT_NEAR(double(std::hypot(rx, ry)), 1, 0.003) << "on the circle";
    EXPECT_EQ(OnCfnNo(plane(), Vx(0.3L), Vy(0.3L), rx, ry, 0, 0), 0) << "inside, far from both";
    // The cursor lies 5 pixels below the border y = 2 of the inequality y > 2.
    EXPECT_EQ(OnCfnNo(plane(), Vx(-1), Vy(1.95L), rx, ry, 0, 0), 2) << "the border of an inequality";
    EXPECT_NEAR(double(ry), 2, 0.003);
    Doc().Cfn[1].visible = false;
    EXPECT_EQ(OnCfnNo(plane(), Vx(0.6L), Vy(0.8L), rx, ry, 0, 0), 0);
}

TEST_F(GraphHitTest, ACurveIsFoundBetweenItsSamples) {
    Curve(kCurve, PointKind::ParametricCurve, u"(cos t, sin t)", u"0", u"2Pi", 0.3L);
    Extended rx = 0, ry = 0;
    // Between the samples at t = 0.3 and 0.6, 8 pixels outside the unit circle.
    const Extended t = 0.45L;
    ASSERT_EQ(OnCrvNo(plane(), Vx(1.08L * std::cos(t)), Vy(1.08L * std::sin(t)), rx, ry, 0, 0), kCurve);
    EXPECT_NEAR(double(std::atan2(ry, rx)), double(t), 0.01);
    // The chord between samples 0.3 apart lies cos(0.15) from the centre at its midpoint, not on
    // the circle.
    EXPECT_NEAR(double(std::hypot(rx, ry)), std::cos(0.15), 0.002) << "on the chord between the samples";
    EXPECT_EQ(OnCrvNo(plane(), Vx(1.3L), Vy(0), rx, ry, 0, 0), 0) << "30 pixels away";
    EXPECT_EQ(OnCrvNo(plane(), Vx(1.3L), Vy(0), rx, ry, 40, 0), kCurve) << "within a wider tolerance";
}

struct ParameterRow {
    const char* name;
    PointKind kind;
    bool ctrl;
    double expected;
};

void PrintTo(const ParameterRow& row, std::ostream* os) {
    *os << row.name;
}

class CurveDrag : public GraphHitTest, public ::testing::WithParamInterface<ParameterRow> {};

// Samples at t = 0, 0.5, 1, 1.5, 2 along the x axis; the cursor at x = 0.7 is
// 20 pixels from the sample 0.5 and 30 from its nearer neighbour 1.
TEST_P(CurveDrag, TheParameterIsInterpolatedUnlessCtrlOrASequence) {
    const ParameterRow& row = GetParam();
    Curve(kCurve, row.kind, u"(t, 0)", u"0", u"2", 0.5L);
    // Interpolated: 0.5 + 0.5 × 20 / 50 = 0.7. Ctrl, or a point sequence, keeps the nearer sample
    // 0.5.
    const CurveParameterPosition at = SetPostoParam(plane(), kCurve, Vx(0.7L), Vy(0), row.ctrl);
    ASSERT_TRUE(at.found);
    EXPECT_EQ(at.prmSlot, ParamSlotOfLetter(u"t"));
    EXPECT_NEAR(double(at.parameter), row.expected, 1e-12);
    EXPECT_NEAR(double(at.x), row.expected, 1e-12);
    EXPECT_EQ(double(at.y), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CurveDrag,
    ::testing::Values(ParameterRow{"Curve", PointKind::ParametricCurve, false, 0.5 + 0.5 * 20 / 50.0},
                      ParameterRow{"CurveWithCtrl", PointKind::ParametricCurve, true, 0.5},
                      ParameterRow{"Sequence", PointKind::PointSequence, false, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphHitTest, CurvePointsAreDraggableByTheirParameterAlsoThePolarAngle) {
    Curve(kCurve, PointKind::ParametricCurve, u"(t, 0)", u"0", u"2", 0.5L);
    EXPECT_TRUE(Dragable(drag::Parameter, kCurve));
    TPointFunction& polar = Doc().Pnt[kCurve];
    polar.kind = PointKind::PolarCurve;
    polar.prmChar = u'θ';
    EXPECT_TRUE(Dragable(drag::Parameter, kCurve));
    // Defmode on the parameter slot of "@" makes the polar curve's parameter not draggable.
    Doc().Prm(ParamSlotOfLetter(u"@")).Defmode = true;
    EXPECT_FALSE(Dragable(drag::Parameter, kCurve)) << "a parameter defined by an expression is not free";
    polar.canDrag = false;
    Doc().Prm(ParamSlotOfLetter(u"@")).Defmode = false;
    EXPECT_FALSE(Dragable(drag::Parameter, kCurve));
}

TEST_F(GraphHitTest, CurveSnappingCatchesGraphsAndImplicitCurves) {
    Graph(1, u"1");
    SnapRequest request;
    request.pno = kA;
    request.wholePoint = true;
    request.alt = true;
    // alt asks for snapping; the cursor 8 pixels above y = 1 lands on the graph with x unchanged.
    SnappedPosition at = ReviseDragPos(plane(), Vx(0.3L), Vy(1.08L), request);
    EXPECT_TRUE(at.moved);
    EXPECT_NEAR(double(at.y), 1, 1e-9);
    EXPECT_NEAR(double(at.x), 0.3, 1e-9);
    // The implicit curve x = 0.5 is 10 pixels away, the graph 30.
    Implicit(1, u"x=0.5");
    at = ReviseDragPos(plane(), Vx(0.4L), Vy(1.3L), request);
    EXPECT_NEAR(double(at.x), 0.5, 1e-6);
    EXPECT_NEAR(double(at.y), 1.3, 1e-6);
    request.alt = false;
    at = ReviseDragPos(plane(), Vx(0.4L), Vy(1.3L), request);
    EXPECT_FALSE(at.moved) << "without Alt or the curve button nothing snaps";
}

TEST_F(GraphHitTest, IntervalEndsAreDraggableOnlyAsNumbersWhileTheToolIsDown) {
    // Plain numbers are accepted even with spaces or brackets around them. Names, empty text and
    // exponent notation are rejected.
    for (auto [text, expected] : {std::pair{u"-1", true},
                                  {u" (2.5) ", true},
                                  {u"Pi", false},
                                  {u"a", false},
                                  {u"", false},
                                  {u"1e3", false}})
        EXPECT_EQ(IsNumberConstantText(text), expected) << QString::fromStdU16String(text).toStdString();
    EvaluateIntervalEnds(); // -1 .. 1
    EXPECT_EQ(IntervalEndAt(plane(), Vx(-1), 8), IntervalEnd::None) << "the tool is up";
    IntervalHost().toolDown = [] { return true; };
    // Vx(-1) + 5 lies within the 8-pixel tolerance of the start.
    EXPECT_EQ(IntervalEndAt(plane(), Vx(-1) + 5, 8), IntervalEnd::Start);
    EXPECT_EQ(IntervalEndAt(plane(), Vx(1) - 8, 8), IntervalEnd::End);
    EXPECT_EQ(IntervalEndAt(plane(), Vx(0), 8), IntervalEnd::None);
    // Hiding the end's function makes the end no longer hittable.
    Doc().Interval.Efunc.visible = false;
    EXPECT_EQ(IntervalEndAt(plane(), Vx(1), 8), IntervalEnd::None);

    // Setting an end writes the number as text, updates its value, makes it visible and flags the
    // objects as changed.
    SetIntervalEnd(plane().changes, IntervalEnd::Start, -0.25L);
    EXPECT_EQ(Doc().Interval.Sfunc.TextType, u"-0.25");
    EXPECT_EQ(double(Doc().Interval.Svalue.Value), -0.25);
    EXPECT_TRUE(Doc().Interval.Sfunc.visible);
    EXPECT_TRUE(plane().changes.ObjectsChanged);
}

} // namespace
} // namespace veltar::testing
