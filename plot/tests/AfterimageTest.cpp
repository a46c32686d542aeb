// Afterimages: which drawings leave a frame, the replay reproducing the live
// afterimage layer and following a zoom, traces between frames, erasing one
// object's afterimages, and the drawing of curve-kind points.

#include "PlotFixture.h"

#include "document/AfterimageStore.h"
#include "engine/compiler/Tokens.h"
#include "plot/afterimages/Afterimages.h"

namespace veltar::testing {
namespace {

constexpr int kP = 1, kQ = 2;

class AfterimageTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        Plane(200, 200, -5, 5, -5, 5); // 20 pixels per unit, origin at (100, 100)
        Draw();
    }

    static void Draw() {
        ScaleT& plane = GraphScale();
        plane.changes.ObjectsChanged = true;
        plane.SetScales();
    }

    static void StepA(Extended value, bool pointsOnly = false) {
        ScaleT& plane = GraphScale();
        Doc().Prm(1).Value = value;
        plane.changes.ObjectsChanged = true;
        plane.changes.PointsOnlyChanged = pointsOnly;
        plane.changes.MarkChanged(tk::ParamA);
        plane.SetScales();
    }

    // A point moving with a whose marks stay as afterimages.
    static void MovingPoint(int slot, const char16_t* vector, bool afterimages = true) {
        Point(slot, PointKind::Point, vector);
        Doc().Pnt[std::size_t(slot)].PAImage = afterimages;
        Doc().Pnt[std::size_t(slot)].PColorNo = 0xFF0000;
    }

    // Something other than white within a pixel of the view position of (x, y).
    static bool InkedAt(const QImage& image, Extended x, Extended y) {
        ScaleT& plane = GraphScale();
        const int cx = plane.x.WtoV(x), cy = plane.y.WtoV(y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = cx + dx, py = cy + dy;
                if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                    image.pixel(px, py) != qRgb(255, 255, 255))
                    return true;
            }
        return false;
    }

    static const QImage& AfterimageLayer() { return GraphScale().GraphLayers[1]; }

    static void Replay() {
        GraphScale().changes.AfterimagesChanged = true;
        GraphScale().SetScales();
    }
};

TEST_F(AfterimageTest, OnlyDrawingsThatLeaveSomethingNewAreStored) {
    MovingPoint(kP, u"(a,0)", false);
    for (int a = 1; a <= 3; ++a) StepA(a);
    EXPECT_EQ(Bpnt().LastPoint(), 0) << "nothing is flagged for afterimages";

    Doc().Pnt[kP].PAImage = true;
    for (int a = 4; a <= 6; ++a) StepA(a);
    StepA(6);
    StepA(6);
    // Each drawing stores the frame of the drawing before it: a = 3 was
    // computed before the flag was set and shows nothing; then 4, 5 and 6;
    // the repeated a = 6 adds nothing.
    EXPECT_EQ(Bpnt().LastPoint(), 3);
}

TEST_F(AfterimageTest, ReplayReproducesTheLiveLayerAndFollowsAZoom) {
    MovingPoint(kP, u"(a,0)");
    MovingPoint(kQ, u"(a,1)");
    for (int a = 1; a <= 4; ++a) StepA(a);
    const QImage live = AfterimageLayer().copy();
    for (int a = 1; a <= 3; ++a) EXPECT_TRUE(InkedAt(live, a, 0)) << a;

    Replay();
    EXPECT_EQ(AfterimageLayer(), live) << "replayed frames differ from the live afterimages";

    GraphScale().SetArea(-10, -10, 10, 10, true);
    for (int a = 1; a <= 3; ++a) {
        EXPECT_TRUE(InkedAt(AfterimageLayer(), a, 0)) << "zoomed, a = " << a;
        EXPECT_TRUE(InkedAt(AfterimageLayer(), a, 1)) << "zoomed, a = " << a;
    }
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 1, -3));
}

// Answers Esc as held or not.
class EscapeHost : public EvalHost {
public:
    bool keyPressed(int keyCode) const override { return keyCode == 27 && held; }
    bool held = false;
};

// Esc ends a replay: the frames after it are not drawn.
TEST_F(AfterimageTest, EscapeEndsAReplay) {
    MovingPoint(kP, u"(a/10,0)");
    for (int a = 1; a <= 40; ++a) StepA(a);
    EscapeHost host;
    SetEvalHost(&host);
    Replay();
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 0.1L, 0));
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 3.5L, 0));

    host.held = true;
    Replay();
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 0.1L, 0)) << "a frame was replayed after Esc";
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 3.5L, 0)) << "a frame was replayed after Esc";
    SetEvalHost(nullptr);
}

// Captions left as afterimages are lightened in the replay as they were live.
TEST_F(AfterimageTest, ReplayedCaptionsAreLightenedLikeTheLiveOnes) {
    MovingPoint(kP, u"(a,0)");
    TPointFunction& p = Doc().Pnt[std::size_t(kP)];
    p.Caption = u"WWW";
    p.LabelAimage = true;
    for (int a = -3; a <= 1; ++a) StepA(a);
    const QImage live = AfterimageLayer().copy();
    Replay();
    EXPECT_EQ(AfterimageLayer(), live) << "replayed captions differ from the live afterimages";
}

TEST_F(AfterimageTest, ErasingOnePointKeepsTheOthers) {
    MovingPoint(kP, u"(a,0)");
    MovingPoint(kQ, u"(a,1)");
    for (int a = 1; a <= 3; ++a) StepA(a);
    ASSERT_TRUE(Bpnt().DeletePntA(kP));
    Replay();
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 1, 0));
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 1, 1));
}

TEST_F(AfterimageTest, TracesJoinConsecutivePositionsAndAreReplayed) {
    MovingPoint(kP, u"(a,-a)", false);
    Doc().Pnt[kP].Lwidth = 2;
    for (int a = 1; a <= 3; ++a) StepA(a, true);
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 1.5L, -1.5L)) << "trace between a = 1 and a = 2";

    GraphScale().SetArea(-8, -8, 8, 8, true);
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 1.5L, -1.5L)) << "the trace after a zoom";
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 1.5L, 1.5L));
}

TEST_F(AfterimageTest, ClearingEmptiesStoreAndLayer) {
    MovingPoint(kP, u"(a,0)");
    for (int a = 1; a <= 3; ++a) StepA(a);
    ClrAImage(GraphScale(), true);
    EXPECT_TRUE(Bpnt().empty());
    EXPECT_FALSE(InkedAt(AfterimageLayer(), 1, 0));
}

TEST_F(AfterimageTest, FreezingKeepsWhatIsVisibleAndFindsItUnderTheMouse) {
    MovingPoint(kP, u"(a,2)", false);
    Graph(1, u"x/2");
    StepA(3);
    ToAImage(GraphScale());
    EXPECT_EQ(Bpnt().LastPoint(), 1);
    EXPECT_TRUE(InkedAt(AfterimageLayer(), 3, 2)) << "the point";
    EXPECT_TRUE(InkedAt(AfterimageLayer(), -4, -2)) << "the graph";

    // Stored points are found near their view position, not elsewhere.
    ScaleT& plane = GraphScale();
    Extended x = 0, y = 0;
    EXPECT_EQ(ExistOnNo(plane, plane.x.WtoV(3) + 3, plane.y.WtoV(2) - 2, x, y), kP);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(ExistOnNo(plane, plane.x.WtoV(-3), plane.y.WtoV(-3), x, y), 0);
}

TEST_F(AfterimageTest, PolarCurveHidesNegativeRadiiInCircleMode2) {
    // r = θ - 3 over 0..6: negative up to θ = 3.
    TPointFunction& p = Doc().Pnt[kP];
    Point(kP, PointKind::PolarCurve, u"((@-3)cos @, (@-3)sin @)", u"@-3");
    p.prmChar = u'θ';
    p.prmD = 0.01L;
    p.prmLowStr.TextType = u"0";
    p.PrmHighStr.TextType = u"6";
    ASSERT_TRUE(CompileText(p.prmLowStr, kP, true).ok && CompileText(p.PrmHighStr, kP, true).ok);
    p.RcolorNo = 0xFF0000;
    for (int mode : {1, 2}) {
        TheDocument().options.CircleMode = std::uint8_t(mode);
        GraphScale().changes.MarkChanged(TokenOfPointNumber(kP));
        Draw();
        const QImage& picture = GraphScale().GraphLayers[0];
        EXPECT_TRUE(InkedAt(picture, 2 * std::cos(5.0L), 2 * std::sin(5.0L)))
            << "r = 2 at θ = 5, mode " << mode;
        EXPECT_EQ(InkedAt(picture, -2 * std::cos(1.0L), -2 * std::sin(1.0L)), mode == 1)
            << "r = -2 at θ = 1, mode " << mode;
    }
}

} // namespace
} // namespace veltar::testing
