// The cartesian axes picture, read back from layer 0: grid lines on the tick
// columns, ticks when the grid is off, arrow heads, axes at the edges under
// AxisOn, axes off the area, numbers kept clear of the names, the origin mark.

#include "AxesFixture.h"

#include "plot/axes/Arrow.h"

namespace veltar::testing {
namespace {

constexpr std::int32_t kGrid = 0xD09090;

TEST_F(AxesTest, MainGridLinesStandOnTheIntegers) {
    ScaleT& plane = DefaultPlane();
    const QImage image = Render(plane);
    for (int k = -4; k <= 4; ++k) {
        if (k == 0) continue;
        EXPECT_TRUE(HasColour(image, 200 + 40 * k, 60, kGrid)) << k; // x grid line, mid-cell row
        EXPECT_TRUE(HasColour(image, 60, 200 + 40 * k, kGrid)) << k; // y grid line
        EXPECT_EQ(CountColour(image, QRect(220 + 40 * k, 50, 1, 21), kGrid), 0) << k; // no sub line
    }
    EXPECT_EQ(CountColour(image, QRect(240, 50, 1, 21), kGrid), 21); // solid
}

TEST_F(AxesTest, SubGridLinesAndDottedMainLines) {
    ScaleT& plane = DefaultPlane();
    plane.x.Scalesubvisible = true;
    QImage image = Render(plane);
    const int subDots = CountColour(image, QRect(248, 50, 1, 21), kGrid); // x = 1.2
    EXPECT_GT(subDots, 3);
    EXPECT_LT(subDots, 21);
    EXPECT_EQ(CountColour(image, QRect(65, 208, 7, 1), kGrid), 0); // no y sub lines (x ones at 64, 72)

    plane.plane.psmesh = 2;
    image = Render(plane);
    const int mainDots = CountColour(image, QRect(240, 50, 1, 21), kGrid);
    EXPECT_GT(mainDots, 3);
    EXPECT_LT(mainDots, 21);
}

TEST_F(AxesTest, TicksInsteadOfGridWhenTheGridIsOff) {
    ScaleT& plane = DefaultPlane();
    plane.x.ScaleVisible = plane.y.ScaleVisible = false;
    QImage image = Render(plane);
    EXPECT_EQ(CountColour(image, image.rect(), kGrid), 0);
    const int dd = plane.Dd();
    EXPECT_EQ(dd, 5);
    EXPECT_TRUE(Dark(image, 240, 200 - dd)); // main tick at x = 1
    EXPECT_TRUE(Dark(image, 240, 200 + dd - 1));
    EXPECT_FALSE(Dark(image, 240, 200 - dd - 2));
    EXPECT_FALSE(Dark(image, 248, 198));     // no sub tick without sub-divisions
    EXPECT_TRUE(Dark(image, 200 - dd, 120)); // main tick of y = 2

    plane.x.Scalesubvisible = true;
    image = Render(plane);
    EXPECT_TRUE(Dark(image, 248, 198)); // sub tick, two thirds as long
    EXPECT_FALSE(Dark(image, 248, 200 - dd));
}

TEST_F(AxesTest, ArrowHeadsEndTheAxesUnlessTheStyleIsPlain) {
    ScaleT& plane = DefaultPlane();
    QImage image = Render(plane);
    // The upper half of the x arrow head near the right edge (the name stands below the axis).
    const QRect xHead(383, 190, 17, 10);
    const QRect yHead(201, 0, 10, 17); // the right half of the y head (the name stands left)
    EXPECT_GT(CountDark(image, xHead), 20);
    EXPECT_GT(CountDark(image, yHead), 20);
    EXPECT_EQ(CountDark(image, QRect(100, 190, 1, 21)), 1); // the shaft is one pixel wide

    plane.AxisStyle = 1;
    image = Render(plane);
    EXPECT_LE(CountDark(image, xHead), 17);
    EXPECT_EQ(CountDark(image, yHead), 0);
}

TEST_F(AxesTest, AxisOnMovesBothAxesToTheEdgesAndWritesZeros) {
    ScaleT& plane = DefaultPlane();
    plane.plane.AxisOnF = true;
    QImage image = Render(plane);
    const int numberHeight = NumberBox(plane, plane.x, 1, 0, 0).height();
    EXPECT_EQ(FirstFullDarkRow(image, 201), 400 - numberHeight - 3);
    const int column = FirstFullDarkColumn(image);
    EXPECT_GT(column, 3);
    EXPECT_LT(column, 60);
    EXPECT_FALSE(FullDarkRow(image, 200));
    EXPECT_TRUE(FormTickNumber(plane, plane.x, 0).formed);
    EXPECT_TRUE(FormTickNumber(plane, plane.y, 0).formed);
    // The origin mark gives way to the zeros.
    const QRect originMark(180, 204, 18, 20);
    EXPECT_EQ(CountDark(image, originMark), 0);

    // A plain x axis stays on the row of y = 0; the y axis still moves.
    plane.AxisStyle = 1;
    image = Render(plane);
    EXPECT_TRUE(FullDarkRow(image, 200));
    EXPECT_LT(FirstFullDarkColumn(image), 60);
}

TEST_F(AxesTest, OriginMarkBelowLeftOfTheCrossing) {
    ScaleT& plane = DefaultPlane();
    QImage image = Render(plane);
    const QFont font = CellFont(kSerifFamily, LabelFontPixels());
    const int width = ScaledTextWidth(QStringLiteral("O"), font);
    const QRect mark(200 - width - 2, 204, width, ScaledTextHeight(QStringLiteral("O"), font));
    EXPECT_GT(CountDark(image, mark), 10);
    EXPECT_FALSE(FormTickNumber(plane, plane.x, 0).formed);

    Doc().Pnt[kOriginSlot].LabelPos = 3; // the point labels itself
    image = Render(plane);
    EXPECT_EQ(CountDark(image, mark), 0);
}

TEST_F(AxesTest, AnAxisOffTheAreaIsNotDrawnButTheGridIs) {
    ScaleT& plane = Plane(400, 400, 1, 11, -5, 5); // the origin lies left of the area
    const QImage image = Render(plane);
    EXPECT_EQ(FirstFullDarkColumn(image), -1);
    EXPECT_EQ(CountDark(image, QRect(0, 20, 30, 160)), 0); // no y numbers, no ticks
    EXPECT_TRUE(HasColour(image, plane.x.WtoV(2), 60, kGrid));
    EXPECT_TRUE(FullDarkRow(image, 200)); // the x axis stays
}

TEST_F(AxesTest, NumbersStandAtTheMainTicksExceptAtTheNames) {
    ScaleT& plane = DefaultPlane();
    plane.x.Letter.clear();
    plane.y.Letter.clear();
    const QImage image = Render(plane);
    // Rows below the arrow head; columns left of the y arrow head.
    auto ink = [&](ScaleSubT& axis, Extended v, int row, int column) {
        QRect box = NumberBox(plane, axis, v, row, column);
        if (&axis == &plane.x)
            box.setTop(box.top() + 7);
        else
            box.setRight(std::min(box.right(), 192));
        return CountDark(image, box);
    };
    EXPECT_GT(ink(plane.x, 2, 200, 280), 0);
    EXPECT_GT(ink(plane.x, 4, 200, 360), 0);
    EXPECT_EQ(ink(plane.x, 5, 200, 400), 0); // would reach into the place of the name
    EXPECT_GT(ink(plane.y, 4, 40, 200), 0);
    EXPECT_EQ(ink(plane.y, 5, 0, 200), 0); // at the top edge
    EXPECT_EQ(plane.x.axisletterPosX, 396);
}

TEST_F(AxesTest, NamesAndRangeTexts) {
    ScaleT& plane = DefaultPlane();
    const QImage image = Render(plane);
    EXPECT_GT(plane.x.axisletterPosX, 360);
    EXPECT_LT(plane.x.axisletterPosX, 396);
    EXPECT_GT(plane.x.axisletterPosY, 200); // the x name hangs below its axis
    EXPECT_LT(plane.y.axisletterPosX, 200); // the y name stands left of its axis
    EXPECT_GT(plane.y.axisletterPosY, 0);
    EXPECT_GT(CountDark(image, QRect(plane.x.axisletterPosX, plane.x.axisletterPosY - 10, 12, 10)), 5);
    EXPECT_GT(CountDark(image, QRect(plane.y.axisletterPosX, plane.y.axisletterPosY - 10, 12, 10)), 5);
    EXPECT_EQ(AreaStrings().AreaStringX, u"-5.00 < x < 5.00");
    EXPECT_EQ(AreaStrings().AreaStringY, u"-5.00 < y < 5.00");
    EXPECT_FALSE(plane.x.Changed);
}

TEST_F(AxesTest, ExportNumbersTheTicksOfTheScreen) {
    ScaleT& plane = DefaultPlane();
    plane.x.LInterval = 3;
    Render(plane);
    const int spacing = plane.x.PLinterval;
    EXPECT_EQ(spacing % plane.x.widthboldcount, 0);
    EXPECT_GE(spacing, 3 * plane.x.widthboldcount);
    plane.x.LInterval = 1;
    Plot().ResolutionFactor = 2;
    QImage picture(801, 801, QImage::Format_RGB32);
    QPainter painter(&picture);
    SetAxes(plane, painter);
    EXPECT_EQ(plane.x.PLinterval, spacing);
    Plot().ResolutionFactor = 1;
}

TEST_F(AxesTest, AHighResolutionPictureNumbersTheSameTopTicks) {
    ScaleT& plane = DefaultPlane();
    Render(plane);
    const auto numberLeftOfAxis = [](const QImage& image, int factor, int row) {
        return CountDark(image, QRect(150 * factor, row * factor - 8 * factor, 45 * factor, 16 * factor));
    };
    ASSERT_GT(numberLeftOfAxis(plane.GraphLayers[0], 1, 40), 0) << "4 stands on the screen";
    Plot().ResolutionFactor = 4;
    QImage picture(1601, 1601, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        SetAxes(plane, painter);
    }
    Plot().ResolutionFactor = 1;
    EXPECT_GT(numberLeftOfAxis(picture, 4, 40), 0) << "and in the picture four times as fine";
}

class ArrowTest : public PlotTest {
protected:
    QImage image{200, 100, QImage::Format_RGB32};
    void SetUp() override {
        PlotTest::SetUp();
        image.fill(Qt::white);
    }
    void Draw(QPoint p0, QPoint p1) {
        QPainter painter(&image);
        SetMaskMode(painter);
        painter.setPen(QPen(Qt::black, 1));
        DrawArrow(painter, p0, p1, 2.75);
    }
};

TEST_F(ArrowTest, FilledHeadAtTheEndPoint) {
    Draw(QPoint(10, 50), QPoint(110, 50));
    EXPECT_TRUE(Dark(image, 109, 50));
    EXPECT_FALSE(Dark(image, 113, 50));
    EXPECT_EQ(DarkInColumn(image, 50, 40, 60), 1);
    EXPECT_GE(DarkInColumn(image, 95, 40, 60), 5);
    EXPECT_TRUE(Dark(image, 10, 50));
}

TEST_F(ArrowTest, ZeroLengthDrawsNothing) {
    Draw(QPoint(50, 50), QPoint(50, 50));
    EXPECT_EQ(DarkInColumn(image, 50, 0, 99), 0);
}

} // namespace
} // namespace veltar::testing
