// The zoom mode's logic without widgets: the handle under the cursor, the
// factors and frames of the zoom box and the handles, the Shift offset and
// the area a release gives.
#include "ui/graph/tools/ZoomGesture.h"
#include "plot/tests/PlotFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltar {
namespace {

// Shared by every test. With the plane set up at 697, 12 units across 600 pixels gives 50 pixels a
// unit.
constexpr QSize kArea(600, 400);

struct TypeRow {
    QPoint pos;
    bool shift;
    ZoomType expected;
};

// Corners give Both, the middle of the left and right edges gives XOnly, the middle of the top and
// bottom edges gives YOnly, and the centre gives Move. (3, 260) lies on the left edge but outside
// that handle's span, so it is Box. With Shift, every position gives Move.
TEST(ZoomGesture, TheHandleUnderTheCursor) {
    const TypeRow rows[] = {
        {{5, 5}, false, ZoomType::Both},      {{595, 395}, false, ZoomType::Both},
        {{20, 380}, false, ZoomType::Both},   {{3, 200}, false, ZoomType::XOnly},
        {{598, 225}, false, ZoomType::XOnly}, {{300, 2}, false, ZoomType::YOnly},
        {{280, 398}, false, ZoomType::YOnly}, {{300, 200}, false, ZoomType::Move},
        {{325, 180}, false, ZoomType::Move},  {{100, 100}, false, ZoomType::Box},
        {{3, 260}, false, ZoomType::Box},     {{100, 100}, true, ZoomType::Move},
        {{5, 5}, true, ZoomType::Move},
    };
    for (const TypeRow& row : rows)
        EXPECT_EQ(ZoomTypeAt(row.pos, kArea, row.shift), row.expected)
            << row.pos.x() << "," << row.pos.y() << (row.shift ? " shift" : "");
}

// The factor is 1 up to 30 pixels of drag, reaches e at 150 pixels in an area 600 wide, and is
// capped at 10.
TEST(ZoomGesture, TheBoxFactorStartsAfterThirtyPixels) {
    EXPECT_EQ(ZoomBoxFactor(30, 600), 1);
    EXPECT_NEAR(ZoomBoxFactor(150, 600), std::exp(1.0), 1e-12);
    EXPECT_EQ(ZoomBoxFactor(2000, 600), 10);
}

class ZoomGestureArea : public testing::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        Plane(kArea.width(), kArea.height(), -6, 6, -4, 4); // 50 pixels a unit
    }
};

// The right edge sits 300 pixels from the centre. Dragging to x = 450 leaves 150, so kx = 0.5 and
// the frame spans 150–450. The x range widens from -6…6 to -12…12; y is untouched.
TEST_F(ZoomGestureArea, AnEdgeHandleDraggedHalfwayToTheCentreZoomsOutByTwoAlongX) {
    ZoomGesture g;
    g.start(ZoomType::XOnly, {590, 200}, kArea);
    g.moveTo({450, 210}, false, false);
    double kx = 0, ky = 0;
    g.factors(kx, ky);
    EXPECT_DOUBLE_EQ(kx, 0.5);
    EXPECT_EQ(ky, 1);
    EXPECT_EQ(g.frame(), QRectF(150, 0, 300, 400));
    ASSERT_TRUE(g.changesArea());
    const ZoomArea a = g.area(GraphScale());
    EXPECT_NEAR(double(a.xLow), -12, 1e-12);
    EXPECT_NEAR(double(a.xHigh), 12, 1e-12);
    EXPECT_NEAR(double(a.yLow), -4, 1e-12);
    EXPECT_NEAR(double(a.yHigh), 4, 1e-12);
}

// The corner drag leaves x at 150/300 = 0.5 and y at 50/200 = 0.25. Without Ctrl both axes take
// the larger factor; with Ctrl each keeps its own. Dragging almost to the centre is clamped at
// 0.1.
TEST_F(ZoomGestureArea, ACornerTakesTheLargerFactorUnlessCtrlIsHeld) {
    ZoomGesture g;
    g.start(ZoomType::Both, {595, 395}, kArea);
    g.moveTo({450, 250}, false, false); // x: 150/300, y: 50/200
    double kx = 0, ky = 0;
    g.factors(kx, ky);
    EXPECT_DOUBLE_EQ(kx, 0.5);
    EXPECT_DOUBLE_EQ(ky, 0.5);
    g.moveTo({450, 250}, false, true);
    g.factors(kx, ky);
    EXPECT_DOUBLE_EQ(kx, 0.5);
    EXPECT_DOUBLE_EQ(ky, 0.25);
    g.moveTo({305, 201}, false, false);
    g.factors(kx, ky);
    EXPECT_DOUBLE_EQ(kx, 0.1) << "never below a tenth";
}

// The press point is the plane's origin, so the enlarged area stays centred on 0 with width 12 /
// e. With Shift, 100 pixels of cursor move the frame by 100 × width / 600. In the area, 100 pixels
// are 2 units at 50 pixels a unit, scaled by 1 / kx.
TEST_F(ZoomGestureArea, TheBoxEnlargesAroundThePressPointAndShiftMovesItsFrame) {
    ZoomGesture g;
    g.start(ZoomType::Box, {300, 200}, kArea);
    g.moveTo({310, 205}, false, false);
    EXPECT_FALSE(g.changesArea()) << "the first 30 pixels do nothing";
    g.moveTo({450, 350}, false, false); // 150 pixels both ways: e^1
    double kx = 0, ky = 0;
    g.factors(kx, ky);
    EXPECT_NEAR(kx, std::exp(1.0), 1e-12);
    EXPECT_EQ(kx, ky);
    const QRectF before = g.frame();
    EXPECT_NEAR(before.center().x(), 300, 1e-9);
    ZoomArea a = g.area(GraphScale());
    EXPECT_NEAR(double(a.xHigh - a.xLow), 12 / kx, 1e-9);
    EXPECT_NEAR(double(a.xLow + a.xHigh), 0, 1e-9) << "the press point is the area's centre";
    // With Shift the cursor's movement moves the frame; the factors stay.
    g.moveTo({550, 350}, true, false);
    g.factors(kx, ky);
    EXPECT_NEAR(kx, std::exp(1.0), 1e-12);
    EXPECT_NEAR(g.frame().left() - before.left(), 100 * before.width() / 600, 1e-9);
    a = g.area(GraphScale());
    EXPECT_NEAR(double(a.xLow + a.xHigh) / 2, 2 / kx, 1e-9) << "moved by 100 pixels of the frame";
}

TEST_F(ZoomGestureArea, AShiftOffsetAloneChangesTheArea) {
    ZoomGesture g;
    g.start(ZoomType::Box, {300, 200}, kArea);
    // Shift and 50 pixels down move the area by one unit, so y runs from -5 to 3. The factors stay
    // 1, yet the area still changes.
    g.moveTo({300, 250}, true, false);
    EXPECT_TRUE(g.changesArea());
    const ZoomArea a = g.area(GraphScale());
    EXPECT_NEAR(double(a.yLow), -5, 1e-12);
    EXPECT_NEAR(double(a.yHigh), 3, 1e-12);
}

} // namespace
} // namespace veltar
