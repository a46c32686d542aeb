// The graph window: its caption, the paint box that shows layer 0, and the
// drawing area that follows the window's size within its limits.
#include "ui/graph/GraphAreaForm.h"
#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"
#include "ui/tests/QtPrinting.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace veltar {
namespace {

// The fixture owns the controller every form here is built on.
class GraphAreaForm : public testing::PlotTest {
protected:
    DocumentController controller;
};

TEST_F(GraphAreaForm, CaptionFollowsTheProjectPath) {
    TGraphAreaForm form(controller);
    // A null or empty path gives the bare title. A non-empty one is appended after " - ".
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR"));
    form.setcaption(QStringLiteral("/home/sensei/二次関数"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR - /home/sensei/二次関数"));
    form.setcaption(QString());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR"));
}

TEST_F(GraphAreaForm, PaintBoxShowsLayerZeroPixelForPixel) {
    Graph(1, u"x^2/4");
    TGraphAreaForm form(controller);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Draws synchronously so the layer is final before the pixels are compared.
    controller.redrawNow();
    const QImage& layer = GraphScale().GraphLayers[0];
    ASSERT_EQ(form.paintBox()->parentWidget(), form.centralWidget());
    ASSERT_EQ(form.paintBox()->size(), layer.size());
    // Precondition: the middle column has dark pixels, so the comparison below is not between two
    // blank images.
    ASSERT_GT(DarkInColumn(layer, layer.width() / 2, 0, layer.height() - 1), 0); // the vertex column
    // The grab is converted to RGB32 so a difference in image format alone does not fail the
    // equality.
    EXPECT_EQ(form.paintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32), layer);
}

struct ResizeRow {
    const char* name;
    QSize window;
    QSize area; // x.VHigh, y.VHigh
};

void PrintTo(const ResizeRow& row, std::ostream* os) {
    *os << row.name;
}

class GraphAreaResize : public testing::PlotTest, public ::testing::WithParamInterface<ResizeRow> {
protected:
    DocumentController controller;
};

// The scale (world units a pixel) and the centre of each axis stay.
TEST_P(GraphAreaResize, DrawingAreaFollowsTheWindowWithinTheLimits) {
    TGraphAreaForm form(controller);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ScaleT& plane = GraphScale();
    // World units per pixel before the resize; it must be unchanged afterwards.
    const double xScale = double((plane.x.High - plane.x.Low) / plane.x.VHigh);
    const double yCentre = double((plane.y.High + plane.y.Low) / 2);
    // The window's tool bar and status bar take their own room around the box.
    form.resize(GetParam().window + form.size() - form.paintBox()->size());
    QCoreApplication::processEvents();
    // The area is the box size less one pixel each way, so a 1001×701 box gives 1000×700. It is
    // clamped below at 380×380 and above at 2500×1800.
    EXPECT_EQ(QSize(plane.x.VHigh, plane.y.VHigh), GetParam().area);
    // The layer is one pixel larger than VHigh in each direction.
    EXPECT_EQ(plane.GraphLayers[0].size(), GetParam().area + QSize(1, 1));
    EXPECT_NEAR(double((plane.x.High - plane.x.Low) / plane.x.VHigh), xScale, 1e-12);
    EXPECT_NEAR(double((plane.y.High + plane.y.Low) / 2), yCentre, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GraphAreaResize,
                         ::testing::Values(ResizeRow{"Larger", {1001, 701}, {1000, 700}},
                                           ResizeRow{"Smaller", {501, 401}, {500, 400}},
                                           ResizeRow{"BelowTheMinimum", {200, 100}, {380, 380}},
                                           ResizeRow{"BeyondTheMaximum", {3000, 2000}, {2500, 1800}}),
                         [](const ::testing::TestParamInfo<ResizeRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace veltar
