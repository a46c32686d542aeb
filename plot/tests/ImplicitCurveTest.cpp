// Curves of implicit functions: the method each relation is computed with,
// and the pixels where the curve must and must not pass.

#include "ImplicitFixture.h"

#include "plot/implicit/CfnGraph.h"
#include "plot/pipeline/VectorPicture.h"

#include <QPicture>

#include <cmath>

namespace veltar::testing {
namespace {

// A relation and the method ChooseImplicitMethod must pick for it; the name becomes the test name.
struct MethodCase {
    const char* name;
    const char16_t* text;
    ImplicitMethod method;
};

class ImplicitMethodTest : public ImplicitTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(ImplicitMethodTest, ChoosesTheMethod) {
    const TEquationFunction& c = Implicit(1, GetParam().text);
    EXPECT_EQ(ChooseImplicitMethod(GraphScale(), c, 0, true), GetParam().method);
}

// Relations of degree two are expected to be Conic and higher polynomials Interpolated, including
// y on both sides. Relations with sin, cos or Sqrt are expected to be Scan, as is y - 1 = r.
// Relations linear in y, inequalities too, are expected to be Explicit.
INSTANTIATE_TEST_SUITE_P(
    Relations, ImplicitMethodTest,
    ::testing::Values(MethodCase{"circle", u"x^2+y^2=4", ImplicitMethod::Conic},
                      MethodCase{"hyperbola", u"x y = 1", ImplicitMethod::Conic},
                      MethodCase{"parabolaInX", u"y^2 = x + 1", ImplicitMethod::Conic},
                      MethodCase{"cubic", u"x^3 y + y^2 x = 1", ImplicitMethod::Interpolated},
                      MethodCase{"trigonometric", u"sin(x y) = cos y", ImplicitMethod::Scan},
                      MethodCase{"squareRoot", u"y^2 = Sqrt x", ImplicitMethod::Scan},
                      MethodCase{"solvedForY", u"y = x^2 - 1", ImplicitMethod::Explicit},
                      MethodCase{"solvedInequality", u"y + sin x > 1", ImplicitMethod::Explicit},
                      MethodCase{"yOnBothSides", u"y + 1 = x y^2", ImplicitMethod::Interpolated},
                      MethodCase{"radiusIsNotExplicit", u"y - 1 = r", ImplicitMethod::Scan}),
    [](const auto& info) { return std::string(info.param.name); });

// The circle has radius 80 pixels about (200, 200); it is sampled every 0.3 rad, each sample
// within a 3 x 3 square.
TEST_F(ImplicitTest, CircleIsDrawnWhereItLies) {
    Implicit(1, u"x^2+y^2=4");
    GraphScale().SetScales();
    const QImage& image = Layer(1);
    for (double angle = 0; angle < 6.28; angle += 0.3)
        EXPECT_GT(PaintedNear(image, At(2 * std::cos(angle), 2 * std::sin(angle)), 1), 0) << angle;
    // The 101 x 101 square reaches at most about 71 pixels from the centre, so it stays inside the
    // 80-pixel circle.
    EXPECT_EQ(PaintedNear(image, At(0, 0), 50), 0); // nothing inside
    EXPECT_EQ(PaintedNear(image, At(4, 4), 30), 0); // nothing far outside
    // Drawing C1 sets its drawn flag.
    EXPECT_TRUE(GraphScale().changes.CfnDrawn[1]);
    // Layer 2 and the composed picture show it too.
    EXPECT_TRUE(PaintedNear(GraphScale().Layer(2), At(2, 0), 1));
    // Plane layer 2 and the composed GraphLayers[0] must carry the curve as well as its own layer
    // 3.
    EXPECT_TRUE(PaintedNear(GraphScale().GraphLayers[0], At(2, 0), 1));
}

// A relation that is neither polynomial nor solved for y, traced at every
// computation density: y = exp(x/2) - 1 where it lies in the area.
class ScannedCurveTest : public ImplicitTest, public ::testing::WithParamInterface<int> {};

// The curve is y = exp(x/2) - 1; every sample from x = -4.5 to 3.0 lies inside the -5..5 area,
// e.g. y = 3.48 at x = 3.
TEST_P(ScannedCurveTest, FollowsTheCurve) {
    TheDocument().options.ScanWidth = std::uint8_t(GetParam());
    const TEquationFunction& c = Implicit(2, u"exp(x/2) = y + 1");
    // Guards the precondition: a different method would make this test cover nothing of the scan.
    ASSERT_EQ(ChooseImplicitMethod(GraphScale(), c, 0, true), ImplicitMethod::Scan);
    GraphScale().SetScales();
    const QImage& image = Layer(2);
    for (double x = -4.5; x < 3.3; x += 0.5)
        EXPECT_GT(PaintedNear(image, At(x, std::exp(x / 2) - 1), 2), 0) << x;
    // On the curve, x = -2 gives y ≈ -0.63 and x = 2 gives y ≈ 1.72, so both probes are several
    // units away.
    EXPECT_EQ(PaintedNear(image, At(-2, 3), 30), 0);
    EXPECT_EQ(PaintedNear(image, At(2, -3), 30), 0);
}

// Each scan width must trace the same curve.
INSTANTIATE_TEST_SUITE_P(ScanWidths, ScannedCurveTest, ::testing::Values(1, 2, 4, 8));

TEST_F(ImplicitTest, PolynomialCurveIsInterpolated) {
    // x y^3 = 1 is y = x^(-1/3): two branches.
    Implicit(1, u"x y^3 = 1");
    GraphScale().SetScales();
    for (double x : {-4.0, -1.0, -0.2, 0.3, 1.0, 3.0}) {
        // cbrt keeps the sign, so negative x gives the lower branch, e.g. x = -1 gives y = -1.
        const double y = std::cbrt(1 / x);
        EXPECT_GT(PaintedNear(Layer(1), At(x, y), 2), 0) << x;
    }
    // At x = 2 the only branch is at y ≈ 0.79, far above this probe.
    EXPECT_EQ(PaintedNear(Layer(1), At(2, -2), 20), 0);
}

TEST_F(ImplicitTest, UndefinedPartTracesNothing) {
    Implicit(1, u"y^2 = Sqrt x");
    GraphScale().SetScales();
    const QImage& image = Layer(1);
    // At(-0.1, 0).x() is 196, so the rectangle covers columns 0..195, where Sqrt x is undefined.
    EXPECT_EQ(PaintedIn(image, QRect(0, 0, At(-0.1L, 0).x(), 400)), 0);
    for (double x : {0.5, 2.0, 4.0}) {
        // y^2 = x^(1/2) gives y = ±x^(1/4), e.g. ±1.19 at x = 2.
        const double y = std::pow(x, 0.25);
        EXPECT_GT(PaintedNear(image, At(x, y), 2), 0) << x;
        EXPECT_GT(PaintedNear(image, At(x, -y), 2), 0) << x;
    }
}

TEST_F(ImplicitTest, ExplicitRelationIsDrawnAsAGraph) {
    Implicit(3, u"y - x^2/4 = -1");
    GraphScale().SetScales();
    for (double x = -4; x <= 4; x += 0.5) EXPECT_GT(PaintedNear(Layer(3), At(x, x * x / 4 - 1), 1), 0) << x;
    EXPECT_EQ(PaintedNear(Layer(3), At(0, 2), 30), 0);
}

// The ellipse meets the x axis at pixels 80 and 320, where each half of the curve has a vertical
// tangent.
TEST_F(ImplicitTest, ConicBranchesMeetAtVerticalTangents) {
    Implicit(1, u"x^2/9 + y^2/4 = 1");
    GraphScale().SetScales();
    // The ends of the ellipse on the x axis are reached (no gap where the branches meet).
    EXPECT_GT(PaintedNear(Layer(1), At(3, 0), 1), 0);
    EXPECT_GT(PaintedNear(Layer(1), At(-3, 0), 1), 0);
    Implicit(1, u"x^2 - y^2 = 1");
    GraphScale().SetScales();
    for (double y : {-3.0, -1.0, 0.0, 1.0, 3.0}) {
        // The hyperbola's right branch is x = sqrt(1 + y^2), 1.0 at y = 0; the left branch mirrors
        // it.
        const double x = std::sqrt(1 + y * y);
        EXPECT_GT(PaintedNear(Layer(1), At(x, y), 1), 0) << y;
        EXPECT_GT(PaintedNear(Layer(1), At(-x, y), 1), 0) << y;
    }
    // The branches are 40 pixels from the origin, beyond the 30-pixel probe.
    EXPECT_EQ(PaintedNear(Layer(1), At(0, 0), 30), 0);
}

TEST_F(ImplicitTest, LinearRelationsWithoutY) {
    // The lines x = ±2 lie at columns 120 and 280.
    Implicit(1, u"x^2 = 4"); // two vertical lines
    GraphScale().SetScales();
    for (double y : {-4.5, 0.0, 4.5}) {
        EXPECT_GT(PaintedNear(Layer(1), At(2, y), 1), 0) << y;
        EXPECT_GT(PaintedNear(Layer(1), At(-2, y), 1), 0) << y;
    }
    EXPECT_EQ(PaintedNear(Layer(1), At(0, 0), 30), 0);
}

// Between the two draws only C2 is marked changed and CfnDrawn[1] is set. C1's layer must
// therefore keep the mark while C2 appears on its own layer.
TEST_F(ImplicitTest, OnlyChangedFunctionsAreRecomputed) {
    Implicit(1, u"x^2+y^2=4");
    GraphScale().SetScales();
    Implicit(2, u"x y = 1");
    GraphScale().changes.CfnDrawn[1] = true;
    GraphScale().Layer(3).setPixel(0, 0, qRgb(0, 0, 0)); // a mark that survives unless C1 is redrawn
    GraphScale().SetScales();
    EXPECT_EQ(GraphScale().Layer(3).pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_GT(PaintedNear(Layer(2), At(1, 1), 1), 0);
}

TEST_F(ImplicitTest, VectorPictureDrawsAtTheResolutionFactor) {
    Implicit(1, u"x^2+y^2=4");
    Implicit(2, u"x < -3", 1);
    ScaleT& plane = GraphScale();
    // With factor 4, every plane pixel becomes 4 x 4 picture pixels, so points from At are scaled
    // by 4.
    QImage picture(VectorPictureSize(plane, 4), QImage::Format_RGB32);
    picture.fill(Qt::white);
    GetMetaData(plane, picture, 4);
    const QPoint p = At(2, 0) * 4, q = At(0, 2) * 4;
    EXPECT_GT(PaintedNear(picture, p, 3), 0);
    EXPECT_GT(PaintedNear(picture, q, 3), 0);
    EXPECT_EQ(PaintedNear(picture, At(0, 0) * 4, 100), 0);
    // The hatch of x < -3 as vector lines: column 16 (x = -4.6) is hatched, column 112 (x = -2.2) is not.
    EXPECT_GT(PaintedIn(picture, QRect(16 * 4 - 2, 100 * 4, 5, 200 * 4)), 700);
    EXPECT_EQ(PaintedIn(picture, QRect(112 * 4 - 8, 100 * 4, 16, 200 * 4)), 0);
}

// AImage makes SetScales also record the curve in AfterimageMeta, replayed here onto a white
// image.
TEST_F(ImplicitTest, AfterimageFlagDrawsALighterCopy) {
    TEquationFunction& c = Implicit(1, u"x^2+y^2=4");
    c.AImage = true;
    ScaleT& plane = GraphScale();
    plane.SetScales();
    EXPECT_EQ(TheDocument().CurrentColorSet.cColor[1], kColour);
    QImage afterimage(401, 401, QImage::Format_RGB32);
    afterimage.fill(Qt::white);
    QPainter(&afterimage).drawPicture(0, 0, plane.AfterimageMeta);
    const QPoint p = At(2, 0);
    ASSERT_GT(PaintedNear(afterimage, p, 1), 0);
    // The lightening amount is AfterImageColorNo / 4.
    const QRgb lighter =
        ColourOf(LightenColour(kColour, TheDocument().options.AfterImageColorNo / 4.0)).rgb();
    for (int y = p.y() - 1; y <= p.y() + 1; ++y)
        for (int x = p.x() - 1; x <= p.x() + 1; ++x)
            if (Painted(afterimage, x, y)) {
                // Exact equality: every painted pixel near (280, 200) must be the lighter colour,
                // with no blend.
                EXPECT_EQ(afterimage.pixel(x, y), lighter);
            }
}

// Escape held down: the computation stops before the region is filled.
class EscapeHost : public EvalHost {
public:
    // Reports only key code 27 as pressed.
    bool keyPressed(int keyCode) const override { return keyCode == 27; }
};

// Builds the canvas by hand, with the afterimage going to a throwaway picture, so the bare
// DrawCfnGraphsubPlus call can be interrupted.
TEST_F(ImplicitTest, EscapeStopsTheComputation) {
    const TEquationFunction& c = Implicit(1, u"sin(x y) < cos y", 1);
    EscapeHost host;
    SetEvalHost(&host);
    ScaleT& plane = GraphScale();
    QImage layer(401, 401, QImage::Format_RGB32);
    layer.fill(Qt::white);
    QPainter graph(&layer);
    QPicture unused;
    QPainter afterimage(&unused);
    const CfnCanvas canvas{&graph, &afterimage, &layer, false, false, false};
    // Returns false once the held key stops it.
    EXPECT_FALSE(DrawCfnGraphsubPlus(plane, canvas, &plane.cfnImages[1], c));
    // The host is a local object, so the pointer is cleared before it goes out of scope and before
    // later tests evaluate.
    SetEvalHost(nullptr);
    graph.end();
    // An interrupted computation leaves the grid invalid and the layer untouched.
    EXPECT_FALSE(plane.cfnImages[1].valid());
    EXPECT_EQ(PaintedIn(layer, QRect(0, 0, 401, 401)), 0);
}

} // namespace
} // namespace veltar::testing
