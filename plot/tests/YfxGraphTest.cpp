// y = f(x) graphs drawn into layer 0: pixels where the curve must pass and
// where it must not (no false joins across poles and jumps).

#include "PlotFixture.h"

#include "engine/compiler/Tokens.h"

namespace veltar::testing {
namespace {

class YfxGraphTest : public PlotTest {};

// Column and row of a world point on the plane.
QPoint At(ScaleT& plane, Extended x, Extended y) {
    return {plane.x.WtoV(x), plane.y.WtoV(y)};
}

TEST_F(YfxGraphTest, ParabolaPassesThroughItsPoints) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Graph(1, u"x^2/4");
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    for (Extended x : {-3.0L, -1.0L, 0.0L, 2.0L}) {
        QPoint p = At(plane, x, x * x / 4);
        EXPECT_GT(DarkInColumn(image, p.x(), p.y() - 1, p.y() + 1), 0) << double(x);
    }
    EXPECT_EQ(DarkInColumn(image, At(plane, 0, 0).x(), 0, At(plane, 0, 1).y()),
              0); // nothing above the vertex
}

TEST_F(YfxGraphTest, ComplexModeDrawsRealValues) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Settings().ComplexMode = true;
    Graph(1, u"x^2/4");
    plane.SetScales();
    QPoint p = At(plane, 2, 1);
    EXPECT_GT(DarkInColumn(plane.GraphLayers[0], p.x(), p.y() - 1, p.y() + 1), 0);
}

TEST_F(YfxGraphTest, ReciprocalHasNoVerticalJoinAtThePole) {
    ScaleT& plane = Plane(401, 400, -5, 5, -5, 5);
    Graph(1, u"1/x");
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    const int pole = At(plane, 0, 0).x();
    const int nearTop = At(plane, 0, 4).y(), nearBottom = At(plane, 0, -4).y();
    for (int column = pole - 1; column <= pole + 1; ++column)
        EXPECT_LT(DarkInColumn(image, column, nearTop, nearBottom), 20) << column;
    QPoint p = At(plane, 1, 1);
    EXPECT_GT(DarkInColumn(image, p.x(), p.y() - 1, p.y() + 1), 0);
    // A pole between two columns: both sides are defined, the slope test breaks the line.
    Graph(1, u"1/(x - 0.0125)");
    plane.SetScales();
    const int between = At(plane, 0.0125L, 0).x();
    EXPECT_LT(DarkInColumn(plane.GraphLayers[0], between, nearTop, nearBottom) +
                  DarkInColumn(plane.GraphLayers[0], between - 1, nearTop, nearBottom),
              40);
}

TEST_F(YfxGraphTest, TangentBreaksAtEachPole) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Graph(1, u"tan x");
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    for (Extended pole : {-kPi / 2, kPi / 2}) {
        const int column = At(plane, pole, 0).x();
        EXPECT_LT(DarkInColumn(image, column, At(plane, 0, 3).y(), At(plane, 0, -3).y()), 10) << double(pole);
    }
    QPoint p = At(plane, 1, std::tan(1.0L));
    EXPECT_GT(DarkInColumn(image, p.x(), p.y() - 1, p.y() + 1), 0);
}

TEST_F(YfxGraphTest, SquareRootStartsAtTheOrigin) {
    ScaleT& plane = Plane(401, 401, -5, 5, -5, 5);
    Graph(1, u"Sqrt x");
    plane.SetScales();
    const TAValue& row = plane.YfxValue(1).values;
    const int origin = At(plane, 0, 0).x();
    EXPECT_TRUE(row.D(origin).effective);
    EXPECT_EQ(row.D(origin).Value, 0);
    EXPECT_FALSE(row.D(origin - 2).effective);
    EXPECT_TRUE(Dark(plane.GraphLayers[0], origin, At(plane, 0, 0).y()));
}

TEST_F(YfxGraphTest, DomainEndIsRepairedInTheNearestColumnExceptForColourZero) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Graph(1, u"Sqrt(x - 0.013)"); // the domain starts between two columns
    plane.SetScales();
    const TAValue& row = plane.YfxValue(1).values;
    int first = 0;
    while (!row.D(first).effective) ++first;
    EXPECT_NEAR(double(row.D(first).Value), 0, 1e-6); // the exact end point, not sqrt of a column's x
    Graph(1, u"Sqrt(x - 0.013)", 0); // colour value 0 (black): drawn, but its ends are not repaired
    plane.SetScales();
    first = 0;
    while (!row.D(first).effective) ++first;
    EXPECT_GT(row.D(first).Value, 0.1);
}

TEST_F(YfxGraphTest, PlotModeDrawsDotsOnly) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    TheDocument().options.DrawMode = GraphDrawMode::Plot;
    Graph(1, u"x");
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    QPoint p = At(plane, 1, 1);
    EXPECT_TRUE(Dark(image, p.x(), p.y()));
    TheDocument().options.DrawMode = GraphDrawMode::Lines;
    Graph(1, u"1/(x - 0.0125)"); // the pole lies half-way between two columns
    plane.SetScales();
    const int pole = At(plane, 0.0125L, 0).x(); // connect mode joins the two columns next to the pole
    EXPECT_GT(DarkInColumn(plane.GraphLayers[0], pole, 0, 399) +
                  DarkInColumn(plane.GraphLayers[0], pole - 1, 0, 399),
              100);
}

TEST_F(YfxGraphTest, StepFunctionBreaksExactlyAtItsSteps) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Graph(1, u"int x");
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    const int step = At(plane, 1, 0).x();
    // No vertical stroke between the levels 0 and 1 just after the step.
    EXPECT_EQ(DarkInColumn(image, step + 1, At(plane, 0, 0.8L).y(), At(plane, 0, 0.2L).y()), 0);
}

TEST_F(YfxGraphTest, OnlyGraphsThatUseAChangedNameAreResampled) {
    ScaleT& plane = Plane(400, 400, -5, 5, -5, 5);
    Graph(1, u"a x");
    Graph(2, u"x^2");
    plane.SetScales();
    Doc().Yfx[2].equation.TextType = u"x^3"; // changed behind the plane's back: a stale row shows reuse
    ASSERT_TRUE(CompileText(Doc().Yfx[2].equation, mode::Graph, true).ok);
    Doc().Prm(1).Value = 2;
    plane.changes.ObjectsChanged = true;
    plane.changes.MarkChanged(tk::ParamA);
    plane.SetScales();
    EXPECT_EQ(plane.YfxValue(1).values.D(300).Value, 2 * plane.Xvalue().D(300).Value);
    EXPECT_EQ(plane.YfxValue(2).values.D(300).Value, std::pow(plane.Xvalue().D(300).Value, 2));
}

} // namespace
} // namespace veltar::testing
