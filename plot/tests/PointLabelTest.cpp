// Point captions placed around their point by the label position number.

#include "PlotFixture.h"

#include "engine/values/Numeric.h"
#include "plot/labels/TextMeasure.h"
#include "plot/points/PointLabel.h"

#include <QPainter>

namespace veltar::testing {
namespace {

constexpr int kX = 200;
constexpr int kY = 200;
constexpr int kAxes = -2;

struct Box {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool any() const { return right >= 0; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};

class PointLabelTest : public PlotTest {
protected:
    // Draw paints the caption onto a fresh white 400×400 image and returns the bounding box of
    // every pixel whose grey level is below 160, so anti-aliased fringes lighter than that are not
    // counted as ink.
    Box Draw(int labelPos, const QString& text = QStringLiteral("A"), PointKind kind = PointKind::Point) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DrawPointLabel(painter, labelPos, text, kAxes, kind, kY, kX);
        }
        // Box starts with left and top at 1 << 20 and right and bottom at -1, so the first dark
        // pixel sets all four sides. any() stays false only if no pixel was dark.
        Box box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
};

// The point sits at (200, 200), in the middle of the image that Draw paints.
TEST_F(PointLabelTest, PositionNumbersPlaceTheCaptionAroundThePoint) {
    Plane(400, 400, -5, 5, -5, 5);
    struct Row {
        int labelPos;
        int side;  // -1 left of the point, 0 centred on it, 1 right of it
        int level; // -1 above, 0 centred, 1 below
    };
    // Position 1 puts the caption above and to the left of the point, 4 below and to the right,
    // and 5 centred on it. 6 and 7 are centred horizontally, and 8 and 9 are centred vertically.
    const Row rows[] = {{1, -1, -1}, {2, -1, 1}, {3, 1, -1}, {4, 1, 1}, {5, 0, 0},
                        {6, 0, -1},  {7, 0, 1},  {8, -1, 0}, {9, 1, 0}};
    for (const Row& row : rows) {
        const Box box = Draw(row.labelPos);
        ASSERT_TRUE(box.any()) << row.labelPos;
        if (row.side < 0) {
            // A caption on one side must not reach the point's own column, so a box ending exactly
            // at x = 200 fails.
            EXPECT_LT(box.right, kX) << row.labelPos;
        }
        if (row.side > 0) {
            EXPECT_GT(box.left, kX) << row.labelPos;
        }
        if (row.side == 0) {
            // Centred cases allow 2 px because the glyph's ink is not exactly symmetric about its
            // box.
            EXPECT_NEAR(box.centreX(), kX, 2) << row.labelPos;
        }
        if (row.level < 0) {
            EXPECT_LT(box.bottom, kY) << row.labelPos;
        }
        if (row.level > 0) {
            EXPECT_GT(box.top, kY) << row.labelPos;
        }
        if (row.level == 0) {
            EXPECT_NEAR(box.centreY(), kY, 2) << row.labelPos;
        }
    }
}

// Position 0 and an empty caption must both leave every pixel lighter than the dark threshold.
TEST_F(PointLabelTest, HiddenOrEmptyCaptionDrawsNothing) {
    Plane(400, 400, -5, 5, -5, 5);
    EXPECT_FALSE(Draw(0).any());
    EXPECT_FALSE(Draw(3, QString()).any());
}

TEST_F(PointLabelTest, LineCaptionsKeepToTheDrawingAreaEdges) {
    Plane(400, 400, -5, 5, -5, 5);
    // g is the margin kept from the drawing area's edges, one fifth of the label font's pixel size
    // rounded half up. For example, a 20 px font gives g = 4.
    const int g = RoundHalfUp(0.2 * LabelFontPixels());
    // A horizontal line: x at the left edge, the right edge or the middle.
    EXPECT_NEAR(Draw(1, QStringLiteral("A"), PointKind::HorizontalLine).left, g, 3);
    EXPECT_NEAR(Draw(9, QStringLiteral("A"), PointKind::HorizontalLine).right, 400, 4);
    EXPECT_NEAR(Draw(6, QStringLiteral("A"), PointKind::HorizontalLine).centreX(), 200, 2);
    // A vertical line: the baseline at the top, the bottom or the middle.
    EXPECT_NEAR(Draw(2, QStringLiteral("A"), PointKind::VerticalLine).bottom, 400 - g, 2);
    EXPECT_NEAR(Draw(3, QStringLiteral("A"), PointKind::VerticalLine).top, g, 3);
    EXPECT_NEAR(Draw(8, QStringLiteral("A"), PointKind::VerticalLine).centreY(), 200, 2);
}

} // namespace
} // namespace veltar::testing
