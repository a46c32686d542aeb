// Printing: the printed size and place on the page, and pages printed into a
// PDF file read back with poppler.
#include "ui/output/Printing.h"
#include "plot/tests/PlotFixture.h"
#include "ui/output/PrintDialog.h"
#include "ui/output/PrintLayout.h"
#include "ui/tests/OutsideReader.h"

#include <QCheckBox>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace veltar {
namespace {

using testing::HasProgram;
using testing::RunReader;

// One row per case: the page in printer pixels, the percent of the page width, the screen picture
// size, whether to use a whole multiple of the screen size, and the expected printed size.
struct ExtentCase {
    const char* name;
    QSize page;
    int percent;
    QSize screen;
    bool wholeMultiple;
    QSize extent;
};

class PrintExtentRule : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(PrintExtentRule, GivesThePrintedSize) {
    const ExtentCase& c = GetParam();
    EXPECT_EQ(PrintExtent(c.page, c.percent, c.screen, c.wholeMultiple), c.extent);
}

// ThreeQuarters: 75% of 4000 gives 3000 across, and 3000×601/801 ≈ 2250.9 rounds to 2251.
// FittedToTheHeight: fitting the width would make 8000 rows on a 4000-row page, so the size is
// fitted to the height. The whole-multiple cases round down: 3000/801 gives 3 times, 2403×1803,
// and 4000/800 gives 5 times, 3000×4000. With no screen width the result is an empty size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintExtentRule,
    ::testing::Values(ExtentCase{"ThreeQuarters", {4000, 6000}, 75, {801, 601}, false, {3000, 2251}},
                      ExtentCase{"WholePageWidth", {4000, 6000}, 100, {800, 600}, false, {4000, 3000}},
                      ExtentCase{"FittedToTheHeight", {6000, 4000}, 100, {600, 800}, false, {3000, 4000}},
                      ExtentCase{"WholeMultipleOfTheWidth", {4000, 6000}, 75, {801, 601}, true, {2403, 1803}},
                      ExtentCase{
                          "WholeMultipleOfTheHeight", {6000, 4000}, 100, {600, 800}, true, {3000, 4000}},
                      ExtentCase{"ZeroPercent", {4000, 6000}, 0, {800, 600}, false, {0, 0}},
                      ExtentCase{"NoScreenSize", {4000, 6000}, 75, {0, 600}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// x is (4000−3000)/2 = 500 (also for 4001 after integer division), and the top is 6000/30 = 200.
// When 200 plus the height would pass 6000, as with 5900, the top becomes 0; 5800 still fits.
TEST(PrintRectangleRule, CentresAcrossAndLeavesAThirtiethAbove) {
    EXPECT_EQ(PrintRectangle({4000, 6000}, {3000, 2251}), QRect(500, 200, 3000, 2251));
    EXPECT_EQ(PrintRectangle({4001, 6000}, {3000, 5900}), QRect(500, 0, 3000, 5900));
    EXPECT_EQ(PrintRectangle({4000, 6000}, {3000, 5800}), QRect(500, 200, 3000, 5800));
}

class PrintToPdf : public testing::PlotTest {
protected:
    // Prints to a PDF in a temporary folder at 100 dpi on A4 with no margins, so page pixels read
    // back from the renderer match the page size.
    void SetUp() override {
        PlotTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(folder_.filePath(QStringLiteral("print.pdf")));
        printer_.setResolution(100);
        printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
    // The printed page at 100 dpi, or a null image when poppler is missing.
    QImage Rendered() {
        // pdftoppm with -singlefile writes base + ".png" for the first page only.
        const QString base = folder_.filePath(QStringLiteral("page"));
        EXPECT_EQ(RunReader(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), printer_.outputFileName(), base})
                      .exitCode,
                  0);
        return QImage(base + QStringLiteral(".png"));
    }
    // The columns and rows of the page's pixels darker than light grey.
    static QRect DarkArea(const QImage& page) {
        // Uniting 1×1 rectangles gives the bounding box of all pixels with grey below 160.
        QRect area;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 160) area |= QRect(x, y, 1, 1);
        return area;
    }
    QTemporaryDir folder_;
    QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(PrintToPdf, ARasterPictureTakesThePercentOfThePageWidth) {
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(printout(printer_, picture, {50, false, QStringLiteral("VELTAR - test")}));
    // Printing is checked before the skip, so it is still tested when the renderer is missing.
    if (!HasProgram(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils is not installed";
    const QImage page = Rendered();
    ASSERT_FALSE(page.isNull());
    const QRect dark = DarkArea(page);
    EXPECT_NEAR(dark.width(), page.width() * 0.5, 2);
    // The 400×200 picture keeps its 2:1 shape, so at half the page width its height is a quarter
    // of the page width, centred across and starting a thirtieth of the page height down.
    EXPECT_NEAR(dark.height(), page.width() * 0.25, 2);
    EXPECT_NEAR(dark.center().x(), page.width() / 2.0, 2);
    EXPECT_NEAR(dark.top(), page.height() / 30.0, 2);
}

TEST_F(PrintToPdf, TheVectorPictureFillsItsRectangleInColourAndInBlackAndWhite) {
    Plane(200, 100, -5, 5, -2.5, 2.5);
    Graph(1, u"0", 0x0000FF); // a red line across the whole width
    GraphScale().SetScales();
    // Both modes print to the same file, each overwriting the last before it is rendered.
    for (OutputMode mode : {OutputMode::HighQualityColour, OutputMode::HighQualityMonochrome}) {
        ASSERT_TRUE(PrintVector(printer_, GraphScale(), mode, {80, false, QStringLiteral("VELTAR")}));
        if (!HasProgram(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils is not installed";
        const QImage page = Rendered();
        ASSERT_FALSE(page.isNull());
        const QRect dark = DarkArea(page);
        EXPECT_NEAR(dark.width(), page.width() * 0.8, 3) << int(mode);
        const QRgb middle = page.pixel(page.width() / 2, dark.center().y());
        if (mode == OutputMode::HighQualityColour) {
            EXPECT_GT(qRed(middle), 200);
            EXPECT_LT(qGreen(middle), 100);
        } else {
            // Black-and-white output is grey, so the red and blue channels are equal.
            EXPECT_EQ(qRed(middle), qBlue(middle));
        }
    }
}

TEST_F(PrintToPdf, OverlappingColoursMixAsOnTheScreen) {
    Plane(200, 100, -5, 5, -2.5, 2.5);
    Graph(1, u"0", 0x0000FF); // red
    Graph(2, u"0", 0xFF0000); // blue over it: the mask pen leaves black
    GraphScale().SetScales();
    // The blue graph covers the red one, so the middle of the line must be low in both red and
    // blue.
    ASSERT_TRUE(PrintVector(printer_, GraphScale(), OutputMode::HighQualityColour, {80, false, QString()}));
    if (!HasProgram(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils is not installed";
    const QImage page = Rendered();
    ASSERT_FALSE(page.isNull());
    const QRgb middle = page.pixel(page.width() / 2, DarkArea(page).center().y());
    EXPECT_LT(qRed(middle), 80) << "red " << qRed(middle);
    EXPECT_LT(qBlue(middle), 80) << "blue " << qBlue(middle) << ": the later colour covered the earlier one";
}

} // namespace
} // namespace veltar

namespace veltar {
namespace {

TEST(PrintDialogWindow, ChoosingATargetSetsTheWholeMultipleAndTheSliderRefreshesTheSize) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(100);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The callback gives the picture size for each target: 300×200 for the whole program, and
    // 401×301 otherwise.
    PrintDialog dialog(printer, {OutputMode::HighQualityColour, 50, false}, [](OutputMode mode) {
        return mode == OutputMode::WholeProgram ? QSize(300, 200) : QSize(401, 301);
    });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("画面印刷"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize page = PrinterPage(printer);
    EXPECT_EQ(dialog.pageText(), PixelSizeText(page));
    EXPECT_EQ(dialog.sizeText(), PixelSizeText(PrintExtent(page, 50, {401, 301}, false)));
    auto* whole = dialog.findChild<QRadioButton*>();
    ASSERT_NE(whole, nullptr);
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("VELTAR全体")) whole = button;
    whole->click();
    EXPECT_EQ(dialog.choice().mode, OutputMode::WholeProgram);
    EXPECT_TRUE(dialog.choice().wholeMultiple);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isChecked());
    auto* slider = dialog.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->accessibleName(), QStringLiteral("印刷サイズ"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp); // one page of the track bar: +10
    EXPECT_EQ(dialog.choice().percent, 60);
    // At 60% the width divided by 300 rounds down to one, so the printed size is the 300×200
    // picture itself.
    EXPECT_EQ(dialog.sizeText(), PixelSizeText(PrintExtent(page, 60, {300, 200}, true)));
    EXPECT_EQ(dialog.sizeText(), PixelSizeText({300, 200}));
}

} // namespace
} // namespace veltar
