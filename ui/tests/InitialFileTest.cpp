// The project named by the command line, opened at start-up into the graph window.
#include "ui/InitialFile.h"
#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/tests/GraphProject.h"
#include "ui/tests/QtPrinting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltar {
namespace {

using testing::GraphPixel;
using testing::GraphY;
using testing::SaveGraphProject;

// Tests the start-up open of a project named on the command line into the graph window. SetUp
// saves a 500 x 400 graph project into a temporary folder and then resets the plot fixture, so
// anything the tests later see can only come from loading that file. Each test builds a
// TGraphAreaForm on the fixture's controller, shows it and calls DrawInitialFile with the
// arguments. It then checks the window title, the plane's scale and the drawn layer. The
// missing-file test answers the modal error box from a zero-delay timer, because DrawInitialFile
// does not return while the box is open.
class InitialFile : public testing::PlotTest {
protected:
    // The graph project saved as "my drawing.vlt", then a new drawing and a
    // new plane as at start-up.
    void SetUp() override {
        PlotTest::SetUp();
        // The folder must exist before the project can be saved into it; a fatal failure here ends
        // SetUp.
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SaveGraphProject(ProjectPath(), QSize(500, 400)));
        // Without this second reset the saved graph would still sit in the document, and a test
        // could pass without loading anything.
        PlotTest::SetUp();
    }

    // No extension here: tests append ".vlt" themselves, and the missing-file test shows that
    // DrawInitialFile appends it when it is absent.
    QString ProjectPath() const { return folder_.filePath(QStringLiteral("my drawing")); }

    // The window shown, then the start-up open with `arguments`.
    static void Open(TGraphAreaForm& form, const QStringList& arguments) {
        Show(form);
        DrawInitialFile(form, arguments);
        // Lets queued events such as resizes and layout run before the forced redraw, so later
        // geometry checks see the settled window.
        QCoreApplication::processEvents();
        form.controller().redrawNow();
    }
    static void Show(TGraphAreaForm& form) {
        form.show();
        // Waits until the window is really exposed, so the screen and frame geometry queried later
        // are meaningful.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QTemporaryDir folder_;
    DocumentController controller;
};

TEST_F(InitialFile, ArgumentsAreJoinedIntoOnePathAndTheStoredAreaIsShown) {
    // With this option the stored 500 x 400 area is used as saved rather than fitted to the
    // screen.
    TheDocument().options.AreaSizeByFile = true;
    TGraphAreaForm form(controller);
    // The two arguments are joined with a space into "<folder>/my drawing.vlt", the file SetUp
    // saved.
    Open(form, {folder_.filePath(QStringLiteral("my")), QStringLiteral("drawing.vlt")});
    // The title shows the project path without its ".vlt" extension.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR - ") + ProjectPath());
    const ScaleT& plane = GraphScale();
    // VHigh holds each axis's extent in pixels.
    EXPECT_EQ(QSize(plane.x.VHigh, plane.y.VHigh), QSize(500, 400));
    EXPECT_EQ(double(plane.x.Low), testing::kGraphXLow);
    EXPECT_EQ(double(plane.x.High), testing::kGraphXHigh);
    EXPECT_EQ(double(plane.y.Low), testing::kGraphYLow);
    EXPECT_EQ(double(plane.y.High), testing::kGraphYHigh);
    // The paint box is one pixel wider and taller than the stored area.
    EXPECT_EQ(form.paintBox()->size(), QSize(501, 401));
    const QImage& layer = plane.GraphLayers[0];
    // For each sample x the curve must leave a dark pixel in its column within one pixel of where
    // y is expected.
    for (double x : {-3.0, 1.0, 2.5}) {
        const QPoint p = GraphPixel(QSize(500, 400), x, GraphY(x));
        EXPECT_GT(DarkInColumn(layer, p.x(), p.y() - 1, p.y() + 1), 0) << x;
    }
}

// Without AreaSizeByFile the stored area is scaled to the room the screen
// leaves, keeping its proportions.
TEST_F(InitialFile, StoredAreaIsFittedToTheScreen) {
    TGraphAreaForm form(controller);
    Open(form, {ProjectPath() + QStringLiteral(".vlt")});
    const ScaleT& plane = GraphScale();
    const QSize screen = form.screen()->availableGeometry().size();
    const QSize window = form.frameGeometry().size();
    // Fitting keeps the stored ratio of 500 / 400 = 1.25, within 0.01.
    EXPECT_NEAR(double(plane.x.VHigh) / plane.y.VHigh, 500.0 / 400, 0.01);
    EXPECT_TRUE(window.width() <= screen.width() && window.height() <= screen.height());
    // At least one side of the window meets the available screen size within 2 pixels, so the area
    // was scaled up to the limit.
    EXPECT_TRUE(window.width() >= screen.width() - 2 || window.height() >= screen.height() - 2)
        << window.width() << " x " << window.height() << " on " << screen.width() << " x " << screen.height();
    // Only the pixel size changes; the stored world bounds stay as saved.
    EXPECT_EQ(double(plane.x.Low), testing::kGraphXLow);
    EXPECT_EQ(double(plane.y.High), testing::kGraphYHigh);
}

// The data panel's width beside the window is left free.
TEST_F(InitialFile, StoredAreaLeavesRoomForThePanel) {
    TGraphAreaForm form(controller);
    // Reserves 300 pixels beside the window before the open, so the fitting must leave them free.
    form.reserveWidthBeside(300);
    Open(form, {ProjectPath() + QStringLiteral(".vlt")});
    const QSize screen = form.screen()->availableGeometry().size();
    const QSize window = form.frameGeometry().size();
    EXPECT_LE(window.width() + 300, screen.width()) << window.width() << " on " << screen.width();
    EXPECT_NEAR(double(GraphScale().x.VHigh) / GraphScale().y.VHigh, 500.0 / 400, 0.01);
}

TEST_F(InitialFile, MissingProjectIsReportedAndTheWindowStaysNew) {
    TGraphAreaForm form(controller);
    Show(form);
    QString caption, text;
    // Runs once the error box's modal loop has started inside DrawInitialFile. Clicking its first
    // button closes it so the call can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->buttons().front()->click();
    });
    // Given without an extension; the message below shows the path with ".vlt" added.
    DrawInitialFile(form, {folder_.filePath(QStringLiteral("absent"))});
    EXPECT_EQ(caption, QStringLiteral("エラー"));
    EXPECT_EQ(text, QStringLiteral("ファイルがありません") + folder_.filePath(QStringLiteral("absent.vlt")));
    // A failed open leaves the plain title, no project path and slot 1 without an equation.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR"));
    EXPECT_TRUE(TheDocument().ProjectPath.isEmpty());
    EXPECT_TRUE(Doc().Yfx[1].equation.TextType.empty());
}

} // namespace
} // namespace veltar
