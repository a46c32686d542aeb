// How the drawing area's world ranges and tick density follow a new size.
#include "ui/graph/AreaResize.h"
#include "plot/tests/PlotFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace veltar {
namespace {

struct Range {
    double low;
    double high;
};

struct ResizeRow {
    const char* name;
    Range x, y;     // ranges on the 800 x 600 area
    double numberR; // tick density of x before
    QSize area;     // the new size
    bool areaFixed;
    Range newX, newY;  // ranges afterwards
    double newNumberR; // tick density of x afterwards
};

// gtest calls this to print a parameter, so failures show the row's name.
void PrintTo(const ResizeRow& row, std::ostream* os) {
    *os << row.name;
}

class AreaResize : public testing::PlotTest, public ::testing::WithParamInterface<ResizeRow> {};

// After a resize the visible extent equals the new size, and the first layer image is one pixel
// larger each way; for example, 400 x 300 gives 401 x 301.
TEST_P(AreaResize, RangesAndDensityFollowTheSize) {
    const ResizeRow& row = GetParam();
    ScaleT& plane = Plane(800, 600, row.x.low, row.x.high, row.y.low, row.y.high);
    plane.x.NUmberR = row.numberR;
    ASSERT_TRUE(ResizeDrawingArea(plane, row.area, row.areaFixed));
    EXPECT_EQ(QSize(plane.x.VHigh, plane.y.VHigh), row.area);
    EXPECT_EQ(plane.GraphLayers[0].size(), row.area + QSize(1, 1));
    EXPECT_NEAR(double(plane.x.Low), row.newX.low, 1e-12);
    EXPECT_NEAR(double(plane.x.High), row.newX.high, 1e-12);
    EXPECT_NEAR(double(plane.y.Low), row.newY.low, 1e-12);
    EXPECT_NEAR(double(plane.y.High), row.newY.high, 1e-12);
    EXPECT_NEAR(double(plane.x.NUmberR), row.newNumberR, 1e-12);
}

// Worked rows: halving 800 x 600 to 400 x 300 halves both ranges about their centres and the
// density from 8 to 4. Width 1600 doubles x range 1..3 about centre 2 to 0..4 and the density to
// 16. From density 20 the proportional 10 is not kept and 8 is expected, and 1.5 halved to 0.75 is
// raised to 1. With areaFixed, the ranges and density stay.
INSTANTIATE_TEST_SUITE_P(
    Sizes, AreaResize,
    ::testing::Values(
        ResizeRow{
            "HalfSizeKeepsTheScale", {-5, 5}, {-3, 3}, 8, {400, 300}, false, {-2.5, 2.5}, {-1.5, 1.5}, 4},
        ResizeRow{"WiderKeepsTheCentre", {1, 3}, {-3, 3}, 8, {1600, 600}, false, {0, 4}, {-3, 3}, 16},
        ResizeRow{"DensityRevisedForTheSmallerArea",
                  {-5, 5},
                  {-3, 3},
                  20,
                  {400, 600},
                  false,
                  {-2.5, 2.5},
                  {-3, 3},
                  8},
        ResizeRow{"DensityAtLeastOne", {-5, 5}, {-3, 3}, 1.5, {400, 600}, false, {-2.5, 2.5}, {-3, 3}, 1},
        ResizeRow{"AreaFixedKeepsTheRanges", {-5, 5}, {-3, 3}, 8, {400, 900}, true, {-5, 5}, {-3, 3}, 8}),
    [](const ::testing::TestParamInfo<ResizeRow>& info) { return std::string(info.param.name); });

class AreaResizeUnchanged : public testing::PlotTest {};

// Resizing to the current size reports false and leaves both the ranges and the AreaChanged mark
// untouched.
TEST_F(AreaResizeUnchanged, SameSizeChangesNothing) {
    ScaleT& plane = Plane(800, 600, -5, 5, -3, 3);
    plane.changes.ClearChanges();
    EXPECT_FALSE(ResizeDrawingArea(plane, QSize(800, 600), false));
    EXPECT_EQ(double(plane.x.Low), -5);
    EXPECT_FALSE(plane.changes.AreaChanged);
}

// By these cases each side is at least 380, the width at most 2500 and the height at most 1800;
// AreaSizeOfBox gives one pixel less per side.
TEST(AreaSize, ClampedToTheWindowLimits) {
    EXPECT_EQ(ClampedAreaSize({100, 5000}), QSize(380, 1800));
    EXPECT_EQ(ClampedAreaSize({3000, 200}), QSize(2500, 380));
    EXPECT_EQ(ClampedAreaSize({640, 480}), QSize(640, 480));
    EXPECT_EQ(AreaSizeOfBox({641, 481}), QSize(640, 480));
}

} // namespace
} // namespace veltar
