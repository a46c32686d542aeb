// The graph window's mouse modes with synthetic mouse, wheel and key events:
// dragging points as one undo step, plotting, the wheel's settling, the free
// pen and the background picture in the exported picture.
#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/UndoRing.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EscapeCheck.h"
#include "plot/graphs/Locus.h"
#include "plot/overlays/FreePen.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/tests/PlotFixture.h"
#include "ui/ControlDrag.h"
#include "ui/PictureFiles.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/ComputationMonitor.h"
#include "ui/graph/FloatingParameters.h"
#include "ui/graph/FormulaTip.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/graph/GraphFrame.h"
#include "ui/graph/StickerLayer.h"
#include "ui/graph/ToolPalette.h"
#include "ui/output/PictureCopy.h"
#include "ui/panel/ParameterRow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace veltar {
namespace {

// Point slot used by the dragging tests; the plotting test checks slots 1 and 2 on its own.
constexpr int kA = 8;

// The controller sits in an optional so it is built only after PlotTest::SetUp has reset the
// document. The form is built on it and is exposed before any event is sent.
class GraphTools : public testing::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // Made after the layer's reset, which uninstalls any host installed before it.
        made.emplace();
        form = std::make_unique<TGraphAreaForm>(controller());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The application's modifier state is that of the last key event of
        // any earlier test; the tick buttons read it.
        QTest::keyRelease(form.get(), Qt::Key_Shift, Qt::NoModifier);
        // Draws once, sets a square area of -5..5 on both axes, then draws again. Every test
        // starts from that area.
        controller().redrawNow(true);
        controller().setArea(-5, -5, 5, 5);
        controller().redrawNow(true);
    }
    void TearDown() override {
        // The form refers to the controller, so it is destroyed first.
        form.reset();
        made.reset();
        // The next fixture's controller is made before its SetUp resets the document: leave it unmodified.
        ResetDocument();
    }

    QWidget* box() const { return form->paintBox(); }
    // Draws the document as it was set up directly, everything computed anew.
    void DrawAll() {
        // Marks every object as changed, so the redraw recomputes all of them, not only the marked
        // ones.
        controller().plane().changes.EverythingChanged();
        controller().redrawNow(true);
    }
    // World to pixel: View(1, 1) is the pixel the plane draws world point (1, 1) at.
    QPoint View(double x, double y) {
        ScaleT& plane = controller().plane();
        return {plane.x.WtoV(x), plane.y.WtoV(y)};
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(box(), button, {}, from);
        // Four moves at 1/4, 2/4, 3/4 and 4/4 of the way, the last exactly on `to`.
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(box(), from + (to - from) * step / 4);
        QTest::mouseRelease(box(), button, {}, to);
        // Redraws after the release so point values reflect the drop.
        controller().redrawNow();
    }
    // Encodes a PNG in memory and decodes it as RGB32, so pixelColor compares with opaque QColors.
    QImage ExportedPng() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WritePicture(controller().plane(), PictureFormat::Png, buffer));
        return QImage::fromData(bytes, "png").convertToFormat(QImage::Format_RGB32);
    }
    const TPointValue& Value(int slot) const { return Doc().PntValue[std::size_t(slot)]; }
    // Pixels per world unit, the reciprocal of one pixel's world width. 1 / UnitPixels() is
    // therefore a one-pixel tolerance in world units.
    double UnitPixels() { return 1 / double(controller().plane().x.VtoWRE(1)); }

    DocumentController& controller() { return *made; }

    std::optional<DocumentController> made;
    std::unique_ptr<TGraphAreaForm> form;
};

TEST_F(GraphTools, DraggingAPointIsOneUndoStep) {
    PlainPoint(kA, u"1", u"1");
    DrawAll();
    const int recorded = UndoRing().lastpt();
    Drag(View(1, 1), View(2, -1));
    EXPECT_NEAR(double(Value(kA).pxv), 2, 1 / UnitPixels());
    EXPECT_NEAR(double(Value(kA).Pyv), -1, 1 / UnitPixels());
    // The four moves of one drag add exactly one undo snapshot.
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1) << "four moves, one snapshot";
    EXPECT_TRUE(controller().isModified());
    const std::u16string afterFirst = Doc().Pnt[kA].pV.TextType;
    Drag(View(2, -1), View(-3, 0));
    EXPECT_EQ(UndoRing().lastpt(), recorded + 2);
    EXPECT_NEAR(double(Value(kA).pxv), -3, 1 / UnitPixels());
    controller().undo();
    // Undo restores the text stored after the first drag, so the whole second drag goes back in
    // one step.
    EXPECT_EQ(Doc().Pnt[kA].pV.TextType, afterFirst) << "one undo takes back the whole second drag";
}

TEST_F(GraphTools, APointOnAParabolaFollowsItAndKeepsItsFormula) {
    PlainPoint(kA, u"1", u"x^2/4");
    DrawAll();
    Drag(View(1, 0.25), View(2, 3));
    // The y formula stays as written. x follows the mouse to within a pixel, and y is recomputed
    // from the formula, so it matches x²/4 exactly.
    EXPECT_EQ(Doc().Pnt[kA].Py.TextType, u"x^2/4");
    const double x = double(Value(kA).pxv);
    EXPECT_NEAR(x, 2, 1 / UnitPixels());
    EXPECT_NEAR(double(Value(kA).Pyv), x * x / 4, 1e-12);
}

TEST_F(GraphTools, GridSnappingWithCtrlWritesTheGridValue) {
    // NUmberR of 10 gives a scale width of 1 (asserted below), so grid values are whole numbers.
    // The target lies 2 pixels off (2, -1), and snapping must land exactly on it.
    controller().plane().x.NUmberR = controller().plane().y.NUmberR = 10;
    PlainPoint(kA, u"1", u"1");
    DrawAll();
    ASSERT_EQ(double(controller().plane().x.ScaleWidth()), 1);
    const QPoint from = View(1, 1), to = View(2, -1) + QPoint(2, -2);
    // The move carries Ctrl: the point lands on the grid, 2 pixels away each way.
    QTest::mousePress(box(), Qt::LeftButton, {}, from);
    // Built by hand because QTest::mouseMove takes no modifiers.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(box()->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(box(), &move);
    QTest::mouseRelease(box(), Qt::LeftButton, Qt::ControlModifier, to);
    controller().redrawNow();
    EXPECT_EQ(double(Value(kA).pxv), 2);
    EXPECT_EQ(double(Value(kA).Pyv), -1);
}

TEST_F(GraphTools, PlottingModeAddsPointsAndARightClickLeavesIt) {
    controller().setMouseMode(MouseMode::PlotPoints);
    // The tool action's check state mirrors the mouse mode.
    EXPECT_TRUE(form->action(QStringLiteral("点を打つ"))->isChecked());
    const int recorded = UndoRing().lastpt();
    QTest::mouseClick(box(), Qt::LeftButton, {}, View(2, 3));
    controller().redrawNow();
    ASSERT_EQ(Doc().Pnt[1].kind, PointKind::Point);
    EXPECT_NEAR(double(Value(1).pxv), 2, 1 / UnitPixels());
    EXPECT_NEAR(double(Value(1).Pyv), 3, 1 / UnitPixels());
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    QTest::mouseClick(box(), Qt::RightButton, {}, View(-2, -2));
    EXPECT_EQ(controller().mouseMode(), MouseMode::Normal);
    EXPECT_FALSE(form->action(QStringLiteral("点を打つ"))->isChecked());
    // The right click only leaves the mode; slot 2 stays empty.
    EXPECT_EQ(Doc().Pnt[2].kind, PointKind::None) << "the right click plots nothing";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "and opens no menu";
}

TEST_F(GraphTools, OneWheelNotchScalesByExpOfSixHundredthsAfter700Ms) {
    const QPoint offCentre = View(2, 1);
    const double cx = double(controller().plane().x.VtoWE(offCentre.x()));
    // One notch (delta 120) at time 1000 ms. It settles at 1700 ms but not at 1699 ms.
    form->wheelAt(120, offCentre, 1000);
    EXPECT_EQ(double(controller().plane().x.Low), -5) << "only a preview while the wheel turns";
    form->settleWheel(1699);
    EXPECT_EQ(double(controller().plane().x.Low), -5);
    form->settleWheel(1700);
    const double f = std::exp(0.06);
    // Zoom keeps world point cx fixed: each end becomes cx + (end − cx) / f, with f = e^0.06 ≈
    // 1.0618. The width therefore shrinks from 10 to about 9.42.
    EXPECT_NEAR(double(controller().plane().x.Low), cx + (-5 - cx) / f, 1e-9);
    EXPECT_NEAR(double(controller().plane().x.High), cx + (5 - cx) / f, 1e-9);
    EXPECT_TRUE(controller().canUndoArea());

    // A real wheel event near the middle zooms about the area's centre.
    const QPoint middle(controller().plane().x.VHigh / 2, controller().plane().y.VHigh / 2);
    // A delta of −240 is two notches the other way, giving factor e^−0.12. It stays pending until
    // the wheel settles.
    QWheelEvent wheel(middle, box()->mapToGlobal(middle), {}, {0, -240}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(box(), &wheel);
    EXPECT_TRUE(form->wheelZoom().pending());
    EXPECT_NEAR(form->wheelZoom().factor(), std::exp(-0.12), 1e-12);
}

TEST_F(GraphTools, KeysChangeModesOncePerPress) {
    controller().setMouseMode(MouseMode::Zoom);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(controller().mouseMode(), MouseMode::Normal);
    QTest::keyPress(form.get(), Qt::Key_M, Qt::ControlModifier);
    // The autorepeat flag is set, and a repeated key must not toggle the mode.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(form.get(), &repeat);
    EXPECT_EQ(controller().mouseMode(), MouseMode::Pen) << "the repeat does not toggle back";
    QTest::keyRelease(form.get(), Qt::Key_M, Qt::ControlModifier);
    // A second, separate press toggles back to Normal.
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(controller().mouseMode(), MouseMode::Normal);
}

TEST_F(GraphTools, FrameZoomEnlargesAroundThePressPoint) {
    controller().setMouseMode(MouseMode::Zoom);
    const QPoint press = View(1, 1);
    // Dragging 200 pixels down and right from (1, 1) narrows the range, and the result still
    // contains x = 1.
    Drag(press, press + QPoint(200, 200));
    ScaleT& plane = controller().plane();
    EXPECT_LT(double(plane.x.High - plane.x.Low), 10);
    EXPECT_LT(double(plane.x.Low), 1);
    EXPECT_GT(double(plane.x.High), 1);
}

TEST_F(GraphTools, PanningWithTheRightButtonMovesTheArea) {
    Drag(View(0, 0), View(1, 2), Qt::RightButton);
    const double pixel = 1 / UnitPixels(); // the views of (0, 0) and (1, 2) are whole pixels
    // The content follows the mouse by (1, 2), so the area moves the other way. x.Low goes from -5
    // to -6 and y.Low from -5 to -7.
    EXPECT_NEAR(double(controller().plane().x.Low), -6, pixel);
    EXPECT_NEAR(double(controller().plane().y.Low), -7, pixel);
}

TEST_F(GraphTools, APenStrokeAppearsInTheExportedPicture) {
    controller().setMouseMode(MouseMode::Pen);
    Drag(View(-3, 2), View(3, 2));
    controller().redrawNow(true);
    const QImage picture = ExportedPng();
    const QColor ink = PenColour(3);
    // Three points along the stroke at y = 2 carry the ink; (0, -2), away from the stroke, stays
    // white.
    for (double x : {-2.0, 0.0, 2.5}) EXPECT_EQ(picture.pixelColor(View(x, 2)), ink) << "x " << x;
    EXPECT_EQ(picture.pixelColor(View(0, -2)), QColor(Qt::white));
    // The erase action clears every stroke.
    form->action(QStringLiteral("ペンの消去"))->trigger();
    EXPECT_EQ(ExportedPng().pixelColor(View(0, 2)), QColor(Qt::white));
}

TEST_F(GraphTools, TheEraserRectangleRemovesStrokes) {
    controller().setMouseMode(MouseMode::Pen);
    Drag(View(-3, 2), View(3, 2));
    // In pen mode a right drag is an eraser rectangle from (-1, 3) to (1, 1). It covers the middle
    // of the stroke only, so the part at x = -2.5 survives.
    Drag(View(-1, 3), View(1, 1), Qt::RightButton);
    controller().redrawNow(true);
    const QImage picture = ExportedPng();
    EXPECT_EQ(picture.pixelColor(View(0, 2)), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(View(-2.5, 2)), PenColour(3));
}

TEST_F(GraphTools, ABackgroundPictureAppearsInTheExportedPictureAndIsOneUndoStep) {
    // A black y = x, so the graph can be told apart from the green picture behind it.
    Graph(1, u"x", 0x000000);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(QColor(0, 160, 0));
    ASSERT_TRUE(photo.save(file));
    const int recorded = UndoRing().lastpt();
    ASSERT_TRUE(form->setBackgroundFile(file));
    controller().redrawNow(true);
    EXPECT_TRUE(TheDocument().HasBGImage);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    const QImage picture = ExportedPng();
    const QColor shown = picture.pixelColor(View(-3, 3));
    // Allows for scaling or compression: green near 160, with red and blue nearly zero.
    EXPECT_NEAR(shown.green(), 160, 8);
    EXPECT_LT(shown.red() + shown.blue(), 24);
    // (2, 2) lies on y = x, so it must show the graph, not the picture.
    EXPECT_EQ(picture.pixelColor(View(2, 2)), QColor(Qt::black)) << "the graph stays over the picture";
    form->clearBackground();
    controller().redrawNow(true);
    EXPECT_EQ(ExportedPng().pixelColor(View(-3, 3)), QColor(Qt::white));
}

TEST_F(GraphTools, WrittenDragFlagsAreTheDragTest) {
    PlainPoint(kA, u"a", u"1");
    PlainPoint(kA + 1, u"1", u"2", PointKind::Circle, u"1");
    ASSERT_TRUE(Doc().Pnt[kA].canDrag);
    // x is parameter a but y is a number, so the position can be dragged. With both coordinates
    // parameters it cannot. The circle's radius is a number, so it can be dragged.
    EXPECT_TRUE(Hooks().pointDragFlags(kA).position) << "y is a number";
    PlainPoint(kA, u"a", u"b");
    EXPECT_FALSE(Hooks().pointDragFlags(kA).position);
    EXPECT_FALSE(Hooks().pointDragFlags(kA).radius);
    EXPECT_TRUE(Hooks().pointDragFlags(kA + 1).radius);
}

TEST_F(GraphTools, ToolButtonsAndPanelsAreNamed) {
    for (const char16_t* text : {u"拡大縮小", u"フリーペン", u"点を打つ", u"曲線に吸着", u"目盛に吸着",
                                 u"ペンの消去", u"背景画像", u"背景なし"})
        ASSERT_NE(form->action(QString::fromUtf16(text)), nullptr);
    EXPECT_EQ(box()->accessibleName(), QStringLiteral("グラフ"));
    QTest::mouseMove(box(), View(1, 2));
    EXPECT_EQ(form->coordinatesPanel()->accessibleName(), QStringLiteral("座標"));
    EXPECT_EQ(form->hintPanel()->accessibleName(), QStringLiteral("ヒント"));
    EXPECT_TRUE(form->coordinatesPanel()->text().startsWith(QStringLiteral(" (1")));
}

TEST_F(GraphTools, ACurvePointFollowsItsCurveByItsParameterAsOneUndoStep) {
    const int t = ParamSlotOfLetter(u"t");
    Doc().Prm(t).Value = 1;
    TPointFunction& p = Doc().Pnt[kA];
    p.kind = PointKind::ParametricCurve;
    p.prmChar = u't';
    p.prmD = 0.1L;
    // The position and both ends of the parameter range are compiled for slot kA; t runs -3..3 in
    // steps of 0.1.
    for (auto [f, text] : {std::pair{&p.pV, u"(t, t^2/4)"}, {&p.prmLowStr, u"-3"}, {&p.PrmHighStr, u"3"}}) {
        f->TextType = text;
        ASSERT_TRUE(CompileText(*f, kA, true).ok);
    }
    DrawAll();
    // With t = 1 the point sits at (1, 0.25), where the drag starts.
    ASSERT_NEAR(double(Value(kA).pxv), 1, 1e-12);
    const int recorded = UndoRing().lastpt();
    Drag(View(1, 0.25), View(2, 1));
    // Dragging changes t, not the definition, and the point's x always equals t.
    EXPECT_NEAR(double(Doc().Prm(t).Value), 2, 0.02);
    EXPECT_NEAR(double(Value(kA).pxv), double(Doc().Prm(t).Value), 1e-12);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    EXPECT_EQ(p.pV.TextType, u"(t, t^2/4)") << "the definition stays";
    const Extended afterFirst = Doc().Prm(t).Value;
    Drag(View(2, 1), View(-1, 0.25));
    EXPECT_NEAR(double(Doc().Prm(t).Value), -1, 0.02);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 2);
    controller().undo();
    EXPECT_EQ(Doc().Prm(t).Value, afterFirst) << "one undo takes back the whole second drag";
}

TEST_F(GraphTools, AnIntervalEndIsDraggedWhileTheIntegralToolIsDown) {
    Graph(1, u"1");
    DrawAll();
    const int recorded = UndoRing().lastpt();
    Drag(View(-1, 2), View(-2, 2));
    // The tool is up, so the drag at (-1, 2) leaves the interval's start as written.
    EXPECT_EQ(Doc().Interval.Sfunc.TextType, u"-1") << "the tool is up";
    form->action(QStringLiteral("定積分"))->trigger();
    // With the tool down the same drag moves only the start, to -2; the end keeps 1.
    Drag(View(-1, 2), View(-2, 2));
    EXPECT_NEAR(double(Doc().Interval.Svalue.Value), -2, 1 / UnitPixels());
    EXPECT_EQ(Doc().Interval.Efunc.TextType, u"1");
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    // The shading now starts at the new end: left of it the column is white.
    const QImage& picture = controller().plane().GraphLayers[0];
    // Under y = 1 between -2 and 1, (-1.5, 0.5) is shaded and (-2.5, 0.5) lies outside.
    const QPoint inside = View(-1.5, 0.5), outside = View(-2.5, 0.5);
    EXPECT_NE(picture.pixelColor(inside), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(outside), QColor(Qt::white));
}

TEST_F(GraphTools, AHandleDraggedTowardTheCentreZoomsOut) {
    controller().setMouseMode(MouseMode::Zoom);
    ScaleT& plane = controller().plane();
    const int w = plane.x.VHigh, h = plane.y.VHigh;
    const double pixel = 20 * 10.0 / w; // the new range is twice as wide: 20 units over w pixels
    // Pressing 5 pixels from the right edge on the middle row grabs the x handle. Dragging it to
    // three quarters of the width doubles the x range to -10..10, and y stays.
    Drag(QPoint(w - 5, h / 2), QPoint(w * 3 / 4, h / 2));
    EXPECT_NEAR(double(plane.x.Low), -10, 2 * pixel);
    EXPECT_NEAR(double(plane.x.High), 10, 2 * pixel);
    EXPECT_NEAR(double(plane.y.Low), -5, 1e-9) << "the x handle leaves y";
    EXPECT_TRUE(controller().canUndoArea());
}

TEST_F(GraphTools, HoveringAGraphShowsItsFormulaTip) {
    Graph(1, u"x^2/4");
    DrawAll();
    QTest::mouseMove(box(), View(1, 0.25));
    // Tips are off by default, so hovering shows nothing.
    EXPECT_FALSE(form->formulaTip()->isVisible()) << "the tips are off";
    form->action(QStringLiteral("式の表示"))->setChecked(true);
    // A point 3 pixels below the curve still counts as on it. The tip is placed kTipOffset to the
    // right of the mouse.
    const QPoint on = View(1, 0.25) + QPoint(0, 3);
    QTest::mouseMove(box(), on);
    ASSERT_TRUE(form->formulaTip()->isVisible());
    EXPECT_EQ(form->formulaTip()->pos(), on + QPoint(kTipOffset, 0));
    EXPECT_EQ(TipName(FindTipObject(controller().plane(), on)), QStringLiteral("y1="));
    // (-3, -4) is far from the parabola, so the tip hides.
    QTest::mouseMove(box(), View(-3, -4));
    EXPECT_FALSE(form->formulaTip()->isVisible());
}

TEST_F(GraphTools, AStoredAfterimageOfAPointShowsThePointsFormula) {
    PlainPoint(kA, u"2", u"1");
    DrawAll();
    TColorSet frame;
    frame.pvalue[kA] = Value(kA);
    frame.pvalue[kA].PAImage = true; // its mark stays as an afterimage
    ASSERT_TRUE(Bpnt().AddItem(frame));
    PlainPoint(kA, u"-3", u"-3"); // the point moves on: only its afterimage stays at (2, 1)
    DrawAll();
    // Only the stored afterimage remains at (2, 1), yet it resolves to point kA; (-2, 1) holds
    // nothing.
    const TipObject stored = FindTipObject(controller().plane(), View(2, 1));
    EXPECT_EQ(stored, (TipObject{TipObject::Kind::Point, kA}));
    EXPECT_EQ(FindTipObject(controller().plane(), View(-2, 1)).kind, TipObject::Kind::None);
}

TEST_F(GraphTools, TickButtonsNarrowBothAxesOrOneFromTheirMenu) {
    ScaleT& plane = controller().plane();
    const Extended x0 = plane.x.NUmberR, y0 = plane.y.NUmberR;
    // The finer-ticks action raises NUmberR on both axes at once.
    form->action(QStringLiteral("目盛を細かく"))->trigger();
    EXPECT_GT(plane.x.NUmberR, x0);
    EXPECT_GT(plane.y.NUmberR, y0);
    const Extended x1 = plane.x.NUmberR, y1 = plane.y.NUmberR;
    QMenu* menu = form->action(QStringLiteral("目盛を粗く"))->menu();
    ASSERT_NE(menu, nullptr);
    // The second entry of the coarser-ticks menu changes y only; x keeps its value.
    menu->actions().at(1)->trigger(); // "y-目盛幅"
    EXPECT_EQ(plane.x.NUmberR, x1);
    EXPECT_LT(plane.y.NUmberR, y1);
}

TEST_F(GraphTools, TheAutoHiddenPaletteShowsNearTheTopEdgeWithoutResizingTheArea) {
    form->setPaletteAutoHide(true);
    QApplication::processEvents();
    const QSize area(controller().plane().x.VHigh, controller().plane().y.VHigh);
    // With auto-hide on, the box fills the whole frame height.
    EXPECT_EQ(box()->height(), form->frame().height());
    QTest::mouseMove(box(), QPoint(100, 200));
    EXPECT_FALSE(form->palette().isVisible());
    EXPECT_FALSE(form->coordinatesPanel()->isVisible());
    // The mouse 4 pixels from the top shows the palette over the box, and the drawing area keeps
    // its size.
    QTest::mouseMove(box(), QPoint(100, 4));
    EXPECT_TRUE(form->palette().isVisible());
    QApplication::processEvents();
    EXPECT_EQ(QSize(controller().plane().x.VHigh, controller().plane().y.VHigh), area);
    // A capture of the whole program shows the drawing under the palette.
    const QPoint middle = form->palette().rect().center();
    QWidget panel;
    panel.resize(10, 10);
    const QImage whole = CaptureWholeProgram(*form, panel);
    const QPoint inWindow = form->palette().mapTo(form.get(), middle);
    // The captured pixel at the palette's centre equals the layer pixel beneath it, so the capture
    // shows the drawing there, not the palette.
    EXPECT_EQ(whole.pixelColor(inWindow),
              controller().plane().GraphLayers[0].pixelColor(box()->mapFrom(form.get(), inWindow)));
    EXPECT_TRUE(form->palette().isVisible()) << "shown again after the capture";
    form->setPaletteAutoHide(false);
    // With auto-hide off again, the box sits below the palette.
    EXPECT_EQ(box()->y(), form->palette().height());
}

TEST_F(GraphTools, ThePaletteSharesPagesWhenTheWindowIsWide) {
    // A window 40 pixels wider than sharedWidth() makes the pages share tabs: 2 instead of the 4
    // that arrange(false) gives.
    form->resize(form->palette().sharedWidth() + 40, form->height());
    QApplication::processEvents();
    ASSERT_TRUE(form->palette().sharesPages());
    EXPECT_EQ(form->palette().count(), 2);
    EXPECT_EQ(form->palette().tabText(0), QStringLiteral("  領域 / 目盛  "));
    form->palette().arrange(false);
    EXPECT_EQ(form->palette().count(), 4);
    EXPECT_EQ(form->palette().tabText(3), QStringLiteral("ﾂｰﾙ"));
    controller().setMouseMode(MouseMode::Pen);
    // Choosing the pen makes tab 3 current.
    EXPECT_EQ(form->palette().currentIndex(), 3) << "the pen brings the tool page to the front";
}

TEST_F(GraphTools, StickersLieOnTheGraphMoveWithTheMouseAndAppearInTheExportedPicture) {
    Document& d = TheDocument();
    // Committed as one note change. The note text yields two stickers, and the last two lines stay
    // after the stickers are deleted. Sticker 1 is placed at (30, 40); sticker 2 is docked.
    controller().commit(Change::Note, [&d](ChangeTracking&) {
        d.NoteText = {u"first", u"~~~~~~~~", u"second", u"#main", u"Draw"};
        d.StickerPlaces[1] = {30, 40, false};
        d.StickerPlaces[2] = {24, 4, true};
        return true;
    });
    controller().redrawNow(true);
    StickerLayer& stickers = form->stickers();
    ASSERT_EQ(stickers.count(), 2);
    QLabel* first = stickers.sticker(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(30, 40));
    EXPECT_EQ(stickers.sticker(2), nullptr) << "docked in the data panel";
    const QImage picture = ExportedPng();
    // A point inside the sticker near its bottom is white, and the column just inside its left
    // edge shows the dark green frame.
    const QPoint inside = first->geometry().center() + QPoint(0, first->height() / 2 - 4);
    EXPECT_EQ(picture.pixelColor(inside), QColor(Qt::white)) << "style 3 fills white";
    const QPoint frame(first->x() + 1, first->geometry().center().y());
    EXPECT_EQ(picture.pixelColor(frame), QColor(0, 0x80, 0)) << "the frame of background number 0";

    // Pressing at (5, 5) and moving to (55, 25) shifts the sticker by (50, 20), from (30, 40) to
    // (80, 60). The new place is written to the document.
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(first, QPoint(55, 25));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(55, 25));
    EXPECT_EQ(first->pos(), QPoint(80, 60));
    EXPECT_EQ(d.StickerPlaces[1].left, 80);
    EXPECT_EQ(d.StickerPlaces[1].top, 60);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
    // Moving far to the left puts the sticker's centre outside the area, so it docks and its label
    // is removed.
    QTest::mouseMove(first, QPoint(-200, 5));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(-200, 5));
    EXPECT_TRUE(d.StickerPlaces[1].docked) << "its centre left the area: docked";
    EXPECT_EQ(stickers.sticker(1), nullptr);

    // Dragged back out of the data panel: it lies where it is dropped, centred.
    std::unique_ptr<QMimeData> carried(DraggedControlData(DraggedControl::Sticker, 1));
    const QPoint dropped(100, 90);
    QDragEnterEvent enter(dropped, Qt::MoveAction, carried.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(dropped), Qt::MoveAction, carried.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(d.StickerPlaces[1].docked);
    ASSERT_NE(stickers.sticker(1), nullptr);
    EXPECT_LE((stickers.sticker(1)->geometry().center() - dropped).manhattanLength(), 2) << "centred";

    const int recorded = UndoRing().lastpt();
    // Deleting all stickers removes only the sticker lines and is one undo step.
    stickers.deleteAll();
    EXPECT_EQ(stickers.count(), 0);
    EXPECT_EQ(d.NoteText, (TextLines{u"#main", u"Draw"})) << "the scripts stay";
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
}

TEST_F(GraphTools, AParameterRowDroppedWithAltLiesOnTheGraphAndSteps) {
    std::unique_ptr<QMimeData> carried(DraggedControlData(DraggedControl::ParameterRow, 1));
    const QPoint dropped(150, 120);
    // Returns false if the enter event is refused, before any drop is sent.
    auto drop = [&](Qt::KeyboardModifiers keys) {
        QDragEnterEvent enter(dropped, Qt::CopyAction, carried.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(box(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent release(QPointF(dropped), Qt::CopyAction, carried.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(box(), &release);
        return release.isAccepted();
    };
    EXPECT_FALSE(drop(Qt::NoModifier)) << "only while Alt is held";
    EXPECT_EQ(form->floatingParameters().row(1), nullptr);
    ASSERT_TRUE(drop(Qt::AltModifier));
    ParameterRow* row = form->floatingParameters().row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    EXPECT_LE((row->geometry().center() - dropped).manhattanLength(), 2) << "centred on the drop";
    const long double before = Doc().Prm(1).Value;
    QToolButton* up = nullptr;
    for (QToolButton* button : row->findChildren<QToolButton*>())
        if (button->accessibleName() == QStringLiteral("パラメータの増加")) up = button;
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    // One click raises the parameter by exactly its Delta.
    EXPECT_NEAR(double(Doc().Prm(1).Value - before), double(Doc().Prm(1).Delta), 1e-12);
    // A replaced document removes the floating rows.
    emit controller().documentReplaced();
    EXPECT_EQ(form->floatingParameters().row(1), nullptr) << "a new document removes it";
}

TEST_F(GraphTools, ALastingComputationShowsTheEscapeCaptionUntilTheDrawingEnds) {
    ComputationMonitor& monitor = form->monitor();
    qint64 now = 0;
    // A fake clock and a keyboard on which no key is pressed. 27 is the Escape key code the
    // monitor polls.
    monitor.setClock([&now] { return now; });
    monitor.setKeyboard([](int) { return false; });
    const QString caption = form->windowTitle();
    monitor.poll(27);
    now = 1000;
    monitor.poll(27);
    EXPECT_FALSE(monitor.showing()) << "polls a second apart are two short computations";
    // Polls every 200 ms from 1000 to 1800 ms form one lasting computation of 0.8 s, which shows
    // the Esc caption.
    for (now = 1200; now <= 1800; now += 200) monitor.poll(27);
    ASSERT_TRUE(monitor.showing());
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(" : ESCキーで中断"));
    EXPECT_TRUE(form->hintPanel()->text().startsWith(QStringLiteral("計算中 0.8 秒")));
    // Finishing a drawing ends the computation and restores the caption.
    controller().redrawNow(true);
    EXPECT_FALSE(monitor.showing());
    EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(GraphTools, AReplayShowsItsProgressInTheCaptionAndRestoresIt) {
    PlainPoint(kA, u"1", u"1");
    DrawAll();
    TColorSet frame;
    for (int n = 0; n < 4; ++n) {
        frame.pvalue[kA] = Value(kA);
        frame.pvalue[kA].PAImage = true;
        // Four differing frames are kept, and the replay reports 0, 25, 50 and 75 percent, one per
        // frame.
        frame.pvalue[kA].pxv = n; // each frame differs, so the store keeps all four
        ASSERT_TRUE(Bpnt().AddItem(frame));
    }
    const QString caption = form->windowTitle();
    QStringList seen;
    QObject::connect(&controller(), &DocumentController::replayProgress, form.get(),
                     [&] { seen << form->windowTitle(); });
    // Marking the area changed makes this redraw replay the stored frames, as the captions
    // captured on replayProgress show.
    controller().plane().changes.MarkAreaChanged();
    controller().redrawNow(true);
    const QString hint = QStringLiteral(" : ESCキーで中断");
    EXPECT_EQ(seen, (QStringList{caption + "  0%" + hint, caption + "  25%" + hint, caption + "  50%" + hint,
                                 caption + "  75%" + hint}));
    EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(GraphTools, EscHeldDuringADrawingStopsTheImplicitScan) {
    TEquationFunction& c = Doc().Cfn[1];
    c.equation.TextType = u"sin(x y)=cos(x+y)";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    bool esc = false;
    // Reports Esc as held only while `esc` is true. The second drawing stops, and the third runs
    // to the end again.
    form->monitor().setKeyboard([&esc](int key) { return key == 27 && esc; });
    DrawAll();
    EXPECT_FALSE(EvaluationStopped());
    esc = true;
    DrawAll();
    EXPECT_TRUE(EvaluationStopped()) << "the scan asked the keyboard and stopped";
    esc = false;
    DrawAll();
    EXPECT_FALSE(EvaluationStopped()) << "the next drawing runs again";
}

TEST_F(GraphTools, TheClipboardPictureBecomesTheBackgroundAndItsModeIsOneUndoStep) {
    QImage photo(80, 40, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 200));
    // A bitmap on the clipboard becomes the background, stored as JPEG, in one undo step.
    QGuiApplication::clipboard()->setImage(photo);
    const int recorded = UndoRing().lastpt();
    form->action(QStringLiteral("クリップボードから"))->trigger();
    controller().redrawNow(true);
    ASSERT_TRUE(TheDocument().HasBGImage);
    EXPECT_EQ(TheDocument().BGMediaSubtype, QStringLiteral("jpeg")) << "a bitmap is stored as JPEG";
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    // Fitted to the height, the 2:1 picture covers the whole height of the square area.
    form->action(QStringLiteral("高さを揃える"))->trigger();
    controller().redrawNow(true);
    EXPECT_EQ(TheDocument().options.BGMode, 2);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 2);
    EXPECT_TRUE(form->action(QStringLiteral("高さを揃える"))->isChecked());
    // Fitted to the height, the 2:1 picture covers the full height, so y = -4.5, 0 and 4.5 all
    // show blue.
    for (double y : {-4.5, 0.0, 4.5}) EXPECT_GT(ExportedPng().pixelColor(View(0, y)).blue(), 150) << y;
    // With only text on the clipboard, the same action removes the background.
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    form->action(QStringLiteral("クリップボードから"))->trigger();
    EXPECT_FALSE(TheDocument().HasBGImage) << "anything else removes the background";
}

TEST_F(GraphTools, RelationsScannedCoarselyDuringAGestureAreScannedInFullAfterIt) {
    TEquationFunction& c = Doc().Cfn[1];
    c.equation.TextType = u"sin(x y)=cos(x+y)";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    DrawAll();
    ASSERT_TRUE(controller().plane().changes.CfnDrawn[1]);
    // A copy of the full scan, to compare with the picture after the gesture.
    const QImage full = controller().plane().GraphLayers[0];
    controller().beginGesture();
    controller().apply(Change::Definitions, [](ChangeTracking& marks) {
        marks.DefinitionChanged(tk::C1);
        return true;
    });
    controller().redrawNow();
    // While the gesture lasts, the changed relation is drawn coarsely, so it is not marked as
    // drawn.
    EXPECT_FALSE(controller().plane().changes.CfnDrawn[1]) << "drawn coarsely while the gesture lasts";
    controller().endGesture();
    // Ending the gesture leaves a redraw pending, and that redraw scans in full.
    EXPECT_TRUE(controller().redrawPending());
    controller().redrawNow();
    EXPECT_TRUE(controller().plane().changes.CfnDrawn[1]);
    EXPECT_EQ(controller().plane().GraphLayers[0], full) << "the same picture as before the gesture";
}

} // namespace
} // namespace veltar
