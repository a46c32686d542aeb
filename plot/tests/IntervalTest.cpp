// The definite-integral overlay: the shaded columns against the analytic
// region between the graph and the x axis or a second graph, the colours by
// sign and direction, and the XOR end lines.

#include "PlotFixture.h"

#include "plot/labels/IntervalOverlay.h"

#include <QPainter>

namespace veltar::testing {
namespace {

const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kLightBlue = qRgb(0xCC, 0xCC, 0xFF); // white XOR 0x003333
const QRgb kLightRed = qRgb(0xFF, 0xCC, 0xCC);  // white XOR 0x333300
const QRgb kEndLine = qRgb(0x55, 0x55, 0xAA);   // white XOR 0x55AAAA

class IntervalTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        IntervalHost() = IntervalOverlayHost{};
        IntervalHost().toolDown = [] { return true; };
        IntervalHost().showIvalue = [this] { ++refreshes_; };
        Plane(401, 401, -5, 5, -5, 5);
        Graph(1, u"x");
        SetEnds(u"-1", u"2");
        Doc().Interval.DFuncno = 1;
        Doc().Interval.SFuncno = 0;
    }
    void TearDown() override { IntervalHost() = IntervalOverlayHost{}; }

    // The end lines are left out unless a test asks for them.
    static void SetEnds(const char16_t* start, const char16_t* end, bool lines = false) {
        Tinterval& interval = Doc().Interval;
        interval.Sfunc.TextType = start;
        interval.Efunc.TextType = end;
        CompileText(interval.Sfunc, mode::Plain, false);
        CompileText(interval.Efunc, mode::Plain, false);
        interval.Sfunc.visible = interval.Efunc.visible = lines;
    }

    static QRgb PixelAt(Extended x, Extended y) {
        ScaleT& plane = GraphScale();
        return GraphScale().GraphLayers[0].pixel(plane.x.WtoV(x), plane.y.WtoV(y)) & 0xFFFFFF;
    }
    static QRgb Rgb(QRgb c) { return c & 0xFFFFFF; }

    static void Redraw() {
        GraphScale().changes.ObjectsChanged = true;
        GraphScale().SetScales();
    }

    int refreshes_ = 0;
};

TEST_F(IntervalTest, ShadingFillsTheRegionBetweenGraphAndAxis) {
    Redraw();
    ScaleT& plane = GraphScale();
    const QImage& layer = plane.GraphLayers[0];
    // Column by column the shaded run is the segment from the graph to the axis.
    for (Extended x : {-0.8L, -0.3L, 0.5L, 1.2L, 1.9L}) {
        const int column = plane.x.WtoV(x);
        const int graphRow = plane.y.WtoV(x), axisRow = plane.y.WtoV(0);
        const QRgb colour = x > 0 ? Rgb(kLightBlue) : Rgb(kLightRed);
        for (int row = std::min(graphRow, axisRow) + 3; row <= std::max(graphRow, axisRow) - 3; ++row)
            EXPECT_EQ(Rgb(layer.pixel(column, row)), colour) << double(x) << " row " << row;
        for (int row : {std::min(graphRow, axisRow) - 4, std::max(graphRow, axisRow) + 4})
            EXPECT_EQ(Rgb(layer.pixel(column, row)), kWhitePixel & 0xFFFFFF) << double(x) << " row " << row;
    }
    // Nothing outside the interval.
    EXPECT_EQ(PixelAt(-1.5L, -0.5L), Rgb(kWhitePixel));
    EXPECT_EQ(PixelAt(2.5L, 1.0L), Rgb(kWhitePixel));
    EXPECT_EQ(refreshes_, 1);
}

TEST_F(IntervalTest, DirectionAndAreaModeChooseTheColours) {
    struct Row {
        const char* name;
        const char16_t* start;
        const char16_t* end;
        bool area;
        QRgb above; // colour where the graph lies above the axis (x = 1)
        QRgb below; // and below it (x = -0.5)
    };
    const Row rows[] = {
        {"forward", u"-1", u"2", false, kLightBlue, kLightRed},
        {"backward", u"2", u"-1", false, kLightRed, kLightBlue},
        {"area", u"-1", u"2", true, kLightBlue, kLightBlue},
        {"area backward", u"2", u"-1", true, kLightRed, kLightRed},
    };
    for (const Row& row : rows) {
        SetEnds(row.start, row.end);
        Doc().Interval.AreaQ = row.area;
        Redraw();
        EXPECT_EQ(PixelAt(1, 0.5L), Rgb(row.above)) << row.name;
        EXPECT_EQ(PixelAt(-0.5L, -0.25L), Rgb(row.below)) << row.name;
    }
}

TEST_F(IntervalTest, SecondGraphIsTheLowerBoundary) {
    Graph(2, u"1");
    Doc().Interval.SFuncno = 2;
    Redraw();
    EXPECT_EQ(PixelAt(1.5L, 1.25L), Rgb(kLightBlue)); // y = x above y = 1
    EXPECT_EQ(PixelAt(0, 0.5L), Rgb(kLightRed));      // below it
    EXPECT_EQ(PixelAt(0, -0.5L), Rgb(kWhitePixel));   // the x axis is no boundary now
}

TEST_F(IntervalTest, NothingIsShadedWithoutAValidInterval) {
    struct Row {
        const char* name;
        const char16_t* start;
        const char16_t* end;
        int integrand;
        int lower;
    };
    const Row rows[] = {
        {"undefined end", u"1/0", u"2", 1, 0},
        {"equal ends", u"1", u"1", 1, 0},
        {"no integrand", u"-1", u"2", 0, 0},
        {"integrand is the lower graph", u"-1", u"2", 1, 1},
        {"lower graph without a row", u"-1", u"2", 1, 3},
        {"wholly right of the area", u"6", u"8", 1, 0},
    };
    for (const Row& row : rows) {
        SetEnds(row.start, row.end);
        Doc().Interval.DFuncno = row.integrand;
        Doc().Interval.SFuncno = row.lower;
        Redraw();
        EXPECT_EQ(PixelAt(1, 0.5L), Rgb(kWhitePixel)) << row.name;
        EXPECT_EQ(PixelAt(4.9L, 2.5L), Rgb(kWhitePixel)) << row.name;
    }
}

TEST_F(IntervalTest, IntervalBeyondTheAreaIsClipped) {
    SetEnds(u"-20", u"20");
    Redraw();
    EXPECT_EQ(PixelAt(-4.9L, -2.5L), Rgb(kLightRed));
    EXPECT_EQ(PixelAt(4.9L, 2.5L), Rgb(kLightBlue));
}

TEST_F(IntervalTest, ReversedDisplayHasItsOwnPair) {
    IntervalHost().reverseDisplay = [] { return true; };
    Redraw();
    EXPECT_EQ(PixelAt(1, 0.5L), Rgb(qRgb(255 - 0x77, 255 - 0x77, 255 - 0xCC)));       // white XOR 0xCC7777
    EXPECT_EQ(PixelAt(-0.5L, -0.25L), Rgb(qRgb(255 - 0xCC, 255 - 0x77, 255 - 0x77))); // white XOR 0x7777CC
}

TEST_F(IntervalTest, EndLinesAreXorAndOnlyForDraggableEnds) {
    SetEnds(u"-1", u"2", true);
    Doc().Interval.DFuncno = 0; // lines only
    Redraw();
    EXPECT_EQ(PixelAt(-1, 4.5L), Rgb(kEndLine));
    EXPECT_EQ(PixelAt(2, -4.5L), Rgb(kEndLine));
    // Drawing a line again removes it (the graph window does this while dragging).
    ScaleT& plane = GraphScale();
    {
        QPainter painter(&plane.GraphLayers[0]);
        SetIline(plane, painter, true);
    }
    EXPECT_EQ(PixelAt(-1, 4.5L), Rgb(kWhitePixel));
    EXPECT_EQ(PixelAt(2, -4.5L), Rgb(kEndLine));
    // An end that may not be dragged has no line.
    Doc().Interval.Efunc.visible = false;
    Redraw();
    EXPECT_EQ(PixelAt(2, -4.5L), Rgb(kWhitePixel));
}

TEST_F(IntervalTest, ToolUpDrawsNothingAndRefreshesNothing) {
    IntervalHost().toolDown = [] { return false; };
    SetEnds(u"-1", u"2", true);
    Redraw();
    EXPECT_EQ(PixelAt(1, 0.5L), Rgb(kWhitePixel));
    EXPECT_EQ(PixelAt(-1, 4.5L), Rgb(kWhitePixel));
    EXPECT_EQ(refreshes_, 0);
}

TEST_F(IntervalTest, EndsAreEvaluatedWithTheDrawing) {
    Doc().Prm(1).Value = 3;
    SetEnds(u"a-1", u"2a");
    Redraw();
    EXPECT_TRUE(Doc().Interval.Svalue.effective);
    EXPECT_EQ(Doc().Interval.Svalue.Value, 2);
    EXPECT_EQ(Doc().Interval.Evalue.Value, 6);
    SetEnds(u"(1", u"2"); // does not compile
    Redraw();
    EXPECT_FALSE(Doc().Interval.Svalue.effective);
}

} // namespace
} // namespace veltar::testing
