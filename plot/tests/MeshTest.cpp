// Lattice points, the polar mesh and its divisions, polar snapping.

#include "AxesFixture.h"

#include "engine/values/Numeric.h"
#include "engine/values/Value.h"
#include "plot/axes/Mesh.h"

#include <cmath>

namespace veltar::testing {
namespace {

constexpr std::int32_t kDarkGrid = 0x7D5656; // 0xD09090 darkened for lattice points

class LatticeTest : public AxesTest {};

// The scale is 40 pixels per unit with x = 0 at pixel 200, so (1, 2) lies at (240, 120). Its arms
// reach 3 pixels each way, covering columns 237–243. The sub cross at x = 1.2 is at column 248,
// with arms of 1 pixel.
TEST_F(LatticeTest, CrossesInsteadOfGridLines) {
    ScaleT& plane = DefaultPlane();
    plane.plane.psmesh = 1;
    plane.x.Scalesubvisible = plane.y.Scalesubvisible = true;
    const QImage image = Render(plane);
    // A main intersection (1, 2): arms of 3 pixels.
    EXPECT_EQ(CountColour(image, QRect(237, 120, 7, 1), kDarkGrid), 7);
    EXPECT_EQ(CountColour(image, QRect(240, 117, 1, 7), kDarkGrid), 7);
    EXPECT_FALSE(HasColour(image, 235, 120, kDarkGrid));
    // A sub intersection (1.2, 2): a third of the size.
    EXPECT_EQ(CountColour(image, QRect(247, 120, 3, 1), kDarkGrid), 3);
    EXPECT_FALSE(HasColour(image, 251, 120, kDarkGrid));
    EXPECT_FALSE(HasColour(image, 246, 120, kDarkGrid));
    // No lines between the points.
    EXPECT_EQ(CountColour(image, QRect(244, 20, 1, 361), kDarkGrid), 0); // x = 1.1
    EXPECT_EQ(CountColour(image, QRect(244, 20, 1, 361), 0xD09090), 0);
}

// Only the x axis shows subdivisions here, so main crosses are drawn and sub crosses are not.
TEST_F(LatticeTest, NoSubCrossesUnlessBothAxesShowSubDivisions) {
    ScaleT& plane = DefaultPlane();
    plane.plane.psmesh = 1;
    plane.x.Scalesubvisible = true;
    const QImage image = Render(plane);
    EXPECT_EQ(CountColour(image, QRect(237, 120, 7, 1), kDarkGrid), 7);
    EXPECT_EQ(CountColour(image, QRect(247, 120, 3, 1), kDarkGrid), 0);
}

// The NumberBox arguments are the value 1 at x pixel 240. With Letterposition 2 the number ends at
// the tick, and with the lattice it is centred on the tick within one pixel.
TEST_F(LatticeTest, NumbersAreCentredUnderTheirTicks) {
    ScaleT& plane = DefaultPlane();
    plane.plane.Letterposition = 2;
    QRect box = NumberBox(plane, plane.x, 1, 200, 240);
    EXPECT_EQ(box.right() + 1, 240); // avoiding the lines: left of the tick
    plane.plane.psmesh = 1;
    box = NumberBox(plane, plane.x, 1, 200, 240);
    EXPECT_NEAR((box.left() + box.right() + 1) / 2.0, 240, 1);
}

class PolarMeshTest : public AxesTest {
protected:
    // AxisType 1 is set after the base setup, so every polar test starts from the same document as
    // the other axis tests.
    void SetUp() override {
        AxesTest::SetUp();
        TheDocument().options.AxisType = 1;
    }

    // Ink within a pixel of the point at `radius` pixels and `degrees` from the origin (200, 200).
    static bool InkNear(const QImage& image, double radius, double degrees) {
        // Screen y grows downward, so the sine is subtracted. A 3×3 box counts as inked when any
        // of its 9 pixels is not white.
        const double a = degrees * kPi / 180;
        const QPoint p(RoundHalfUp(200 + radius * std::cos(a)), RoundHalfUp(200 - radius * std::sin(a)));
        return CountColour(image, QRect(p - QPoint(1, 1), QSize(3, 3)), kWhiteBgr) < 9;
    }

    // Points of the ray at `degrees` between radii 125 and 155 (clear of the circles) with ink.
    static int RayHits(const QImage& image, double degrees) {
        int hits = 0;
        // 31 radii are sampled, so a fully drawn ray scores 31 and an absent one 0.
        for (int r = 125; r <= 155; ++r) hits += InkNear(image, r, degrees);
        return hits;
    }
};

// Twelve divisions put main rays every 30°, at even multiples of 15°. The odd multiples stay empty
// until y subdivisions are shown; then each needs only more than 20 of its 31 points.
TEST_F(PolarMeshTest, TwelveMainRaysAndTheSubRaysBetween) {
    ScaleT& plane = DefaultPlane();
    plane.plane.ThetaNum = 12;
    QImage image = Render(plane);
    for (int k = 0; k < 24; ++k) {
        if (k % 2 == 0)
            EXPECT_EQ(RayHits(image, 15 * k), 31) << k;
        else
            EXPECT_EQ(RayHits(image, 15 * k), 0) << k;
    }
    plane.y.Scalesubvisible = true;
    image = Render(plane);
    for (int k = 1; k < 24; k += 2) EXPECT_GT(RayHits(image, 15 * k), 20) << k;
}

TEST_F(PolarMeshTest, CirclesAtTheTicksOutToTheCorners) {
    ScaleT& plane = DefaultPlane();
    const QImage image = Render(plane);
    // Circles sit at 40 pixels per unit for r = 1 to 4; 140 pixels would be r = 3.5 and 128 pixels
    // r = 3.2.
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(InkNear(image, 40 * r, 110)) << r;
    EXPECT_FALSE(InkNear(image, 140, 110)); // 3.5 is no tick
    EXPECT_FALSE(InkNear(image, 128, 110)); // no sub circles
    EXPECT_TRUE(InkNear(image, 280, 44.3)); // r = 7 < 5√2 reaches the corner
}

TEST_F(PolarMeshTest, OnlyTheXAxisFromTheOriginWithNumbersFromZero) {
    ScaleT& plane = DefaultPlane();
    const QImage image = Render(plane);
    EXPECT_EQ(CountDark(image, QRect(20, 200, 166, 1)), 0);    // nothing left of the origin
    EXPECT_EQ(CountDark(image, QRect(210, 200, 170, 1)), 170); // the axis to the right
    EXPECT_EQ(CountDark(image, QRect(199, 20, 3, 166)), 0);    // no y axis
    EXPECT_EQ(CountDark(image, QRect(198, 198, 5, 5)), 25);    // the origin disc
    // The number box for −2 stays empty because numbering starts at the origin.
    EXPECT_EQ(CountDark(image, NumberBox(plane, plane.x, -2, 200, 120)), 0);
    EXPECT_GT(CountDark(image, NumberBox(plane, plane.x, 2, 200, 280)), 0);
}

TEST(PolarDivisions, ThetaNumsubFollowsTheList) {
    const std::pair<int, int> rows[] = {{1, 1}, {2, 2},  {3, 2},  {4, 3}, {5, 3}, {6, 2},
                                        {8, 3}, {12, 2}, {24, 3}, {7, 1}, {0, 1}};
    // Values not in the list, such as 7 and 0, give 1.
    for (const auto& [thetaNum, sub] : rows) EXPECT_EQ(ThetaNumsub(thetaNum), sub) << thetaNum;
}

class PolarStepTest : public AxesTest {};

TEST_F(PolarStepTest, NextAndPreviousStopAtTheEndsOfTheList) {
    struct Row {
        int from, next, previous;
    };
    // 24 is the top of the list and 1 the bottom. 7 is not in the list and steps to its neighbours
    // 8 and 6, while 100 falls back to 24 both ways.
    const Row rows[] = {{24, 24, 12}, {1, 2, 1}, {7, 8, 6}, {8, 12, 6}, {100, 24, 24}};
    ScaleT& plane = DefaultPlane();
    for (const Row& row : rows) {
        plane.plane.ThetaNum = row.from;
        plane.changes.ScaleStyleChanged = false;
        NextTnum(plane);
        EXPECT_EQ(plane.plane.ThetaNum, row.next) << row.from;
        EXPECT_TRUE(plane.changes.ScaleStyleChanged);
        plane.plane.ThetaNum = row.from;
        PreviousTnum(plane);
        EXPECT_EQ(plane.plane.ThetaNum, row.previous) << row.from;
    }
}

// Pixel (203, 78) is world (3/40, 122/40) = (0.075, 3.05). Four divisions snap the angle to
// exactly π/2, and the radius rounds to 3 on that ray. r0 stays the unsnapped distance.
TEST_F(PolarStepTest, SnappingGivesExactRightAngles) {
    ScaleT& plane = DefaultPlane();
    plane.plane.ThetaNum = 4;
    PolarSnap snap = MeshPositionPolor(plane, 203, 78); // (0.075, 3.05), near the positive y axis
    EXPECT_EQ(snap.t1, kPi / 2);
    EXPECT_EQ(snap.mx, 0);
    EXPECT_EQ(snap.my, 3);
    EXPECT_NEAR(double(snap.r0), std::hypot(0.075, 3.05), 1e-12);

    // t0 is the unsnapped angle, already −π/2 straight down; the radius 2.5 snaps to 3, giving my
    // = −3.
    snap = MeshPositionPolor(plane, 200, 300); // (0, -2.5): straight down
    EXPECT_EQ(snap.t0, -kPi / 2);
    EXPECT_EQ(snap.t1, -kPi / 2);
    EXPECT_EQ(snap.mx, 0);
    EXPECT_EQ(snap.my, -3);

    snap = MeshPositionPolor(plane, 110, 196); // (-2.25, 0.1): to the left
    EXPECT_EQ(snap.t1, kPi);
    EXPECT_EQ(snap.my, 0);
    EXPECT_EQ(snap.mx, -2);

    // Eight divisions step by 45°. (2.5, 2.5) has radius about 3.54, which snaps to r1 = 4, so mx
    // = 4·cos 45°.
    plane.plane.ThetaNum = 8;
    snap = MeshPositionPolor(plane, 300, 100); // (2.5, 2.5)
    EXPECT_NEAR(double(snap.t1), double(kPi / 4), 1e-15);
    EXPECT_EQ(snap.r1, 4);
    EXPECT_NEAR(double(snap.mx), 4 * std::cos(kPi / 4), 1e-15);
}

} // namespace
} // namespace veltar::testing
