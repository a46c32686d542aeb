// The point and figure dialog: the vector and component forms, OK's
// completions and refusals, "削除", cancel, O and the locus points, the
// picks of the graph window, and the window itself opened, typed into and
// committed.
#include "document/HistoryCommands.h"
#include "document/PointForms.h"
#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "plot/figures/FigureList.h"
#include "plot/formula/FormulaPicture.h"
#include "ui/calculator/CalcForm.h"
#include "ui/dialogs/PntProperty.h"
#include "ui/dialogs/SegProperty.h"
#include "ui/dialogs/StyleControls.h"
#include "ui/editors/ProgramEditors.h"
#include "ui/tests/ControllerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace veltar {
namespace {

constexpr int P = 1, Q = 2, A = 8, B = 9, C = 10, O = 22;

class PointDialogTest : public testing::ControllerTest {
protected:
    // A plane of 200 pixels each way with 5 passed as the third argument; the drawn tests use 20
    // pixels per unit with the origin at pixel (100,100), so radius 2 lands 40 pixels out and
    // radius 3 lands 60 pixels out.
    void SetUp() override { SetUpPlane(200, 200, 5); }

    // A model for `slot` whose working copy takes the position `vector` as
    // the calculator sends it.
    static PointDialogModel WithVector(int slot, PointOrigin origin, PointKind kind, const char16_t* vector) {
        // Vector form is chosen first so that Field::Vector owns the working copy written below;
        // edited() then lets the model react as it would to text arriving from the calculator.
        PointDialogModel model(slot, origin);
        model.setKind(kind);
        model.setComponentsShown(false);
        TVeltarfunction& pV = *model.ownerOf(PointDialogModel::Field::Vector).workingCopy;
        pV.TextType = vector;
        model.edited(PointDialogModel::Field::Vector);
        return model;
    }

    // Forces a full redraw before reading the first graph layer, so pixel checks see the document
    // as just committed.
    QImage picture() {
        controller().redrawNow(true);
        return controller().plane().GraphLayers[0];
    }
};

// A text is split into components only when one pair of brackets encloses the whole text; commas
// inside nested brackets stay with their component. Any other vector is wrapped as (v).x and
// (v).y, and an empty text gives empty components.
TEST_F(PointDialogTest, ComponentsOfVectorTexts) {
    struct Row {
        const char16_t* vector;
        const char16_t* x;
        const char16_t* y;
    } rows[] = {
        {u"(1,2)", u"1", u"2"},
        {u" ( a+1 , f(2,3) ) ", u"a+1", u"f(2,3)"},
        {u"A+B", u"(A+B).x", u"(A+B).y"},
        {u"(1,2)+(3,4)", u"((1,2)+(3,4)).x", u"((1,2)+(3,4)).y"},
        {u"", u"", u""},
    };
    for (const Row& row : rows) {
        const PointComponents c = ComponentsOfVector(row.vector);
        EXPECT_EQ(c.x, row.x) << QString::fromStdU16String(row.vector).toStdString();
        EXPECT_EQ(c.y, row.y) << QString::fromStdU16String(row.vector).toStdString();
    }
    // Only the root function names are capitalised; the arguments are left as typed.
    EXPECT_EQ(WithCapitalRoots(u"sqrt(2)+cbrt(a)"), u"Sqrt(2)+Cbrt(a)");
}

// The stored point keeps the vector text and its components together, with EquationDimension 2 for
// the vector form and 1 for the component form. Switching forms on the working copy must
// round-trip without losing the vector text.
TEST_F(PointDialogTest, VectorAndComponentForms) {
    PointDialogModel point = WithVector(P, PointOrigin::Points, PointKind::Point, u"(1,2)");
    ASSERT_TRUE(point.ok(controller()).committed);
    const TPointFunction& stored = Doc().Pnt[P];
    EXPECT_EQ(stored.pV.TextType, u"(1,2)");
    EXPECT_EQ(stored.px.TextType, u"1");
    EXPECT_EQ(stored.Py.TextType, u"2");
    EXPECT_EQ(stored.EquationDimension, 2);

    PointDialogModel sum = WithVector(Q, PointOrigin::Points, PointKind::Point, u"A+B");
    sum.setComponentsShown(true);
    EXPECT_EQ(sum.copy().px.TextType, u"(A+B).x");
    EXPECT_EQ(sum.copy().Py.TextType, u"(A+B).y");
    EXPECT_EQ(sum.copy().EquationDimension, 1);
    sum.setComponentsShown(false);
    EXPECT_EQ(sum.copy().pV.TextType, u"A+B");
    EXPECT_EQ(sum.copy().EquationDimension, 2);
}

TEST_F(PointDialogTest, PolarCurveIsCompletedAndDrawn) {
    PointDialogModel polar(P, PointOrigin::Curves);
    polar.setKind(PointKind::PolarCurve);
    polar.copy().Pr.TextType = u"2";
    // The radius is edited through the third field, so the model records that change before OK.
    polar.edited(PointDialogModel::Field::Third);
    polar.copy().PrmHighStr.TextType = u"2Pi";
    polar.copy().prmD = 0.01L;
    ASSERT_TRUE(polar.setStepText(QStringLiteral("0.01"), nullptr));
    polar.copy().RcolorNo = 0x0000FF;
    polar.copy().LabelPos = 0;
    const PointDialogModel::Outcome outcome = polar.ok(controller());
    ASSERT_TRUE(outcome.committed) << outcome.message.toStdString();
    // OK completes a polar curve into parametric components in the parameter '@'.
    EXPECT_EQ(Doc().Pnt[P].px.TextType, u"r cos@");
    EXPECT_EQ(Doc().Pnt[P].Py.TextType, u"r sin@");
    EXPECT_EQ(Doc().Pnt[P].prmChar, u'@');
    // Radius 2 on a 10-unit plane of 200 pixels: 40 pixels from the centre.
    const QImage image = picture();
    // The checks at x 140 and y 60 are right of and above the centre; each accepts the pixel on
    // either side, allowing one pixel of rounding.
    EXPECT_TRUE(Dark(image, 140, 100) || Dark(image, 139, 100) || Dark(image, 141, 100));
    EXPECT_TRUE(Dark(image, 100, 60) || Dark(image, 100, 59) || Dark(image, 100, 61));
    // The centre and the half-radius point must stay light, so that only the ring is drawn and not
    // a filled disc.
    EXPECT_FALSE(Dark(image, 100, 100));
    EXPECT_FALSE(Dark(image, 120, 100));
}

TEST_F(PointDialogTest, RefusalsKeepTheDialogOpenAndTheDocument) {
    // B depends on P and is compiled straight into the document, bypassing the dialog, so that
    // later defining P through B closes a loop.
    Point(A, PointKind::Point, u"(1,1)");
    Doc().Pnt[B] = Doc().Pnt[A];
    Doc().Pnt[B].pV.TextType = u"P+(1,0)";
    ASSERT_TRUE(CompileText(Doc().Pnt[B].pV, B, true).ok);
    // Undo position before any refusal; each refused OK must leave it unchanged.
    const int recorded = UndoRing().lastpt();

    PointDialogModel unused =
        WithVector(P, PointOrigin::Curves, PointKind::ParametricCurve, u"(cos t, sin t)");
    // The curve uses t, but 's' is named as the parameter, which OK rejects.
    unused.setParameterLetter(u's');
    const PointDialogModel::Outcome notUsed = unused.ok(controller());
    EXPECT_EQ(notUsed.message, QStringLiteral("指定したパラメータが使われていません"));

    PointDialogModel circle(Q, PointOrigin::Points);
    circle.setKind(PointKind::Circle);
    const PointDialogModel::Outcome incomplete = circle.ok(controller());
    EXPECT_EQ(incomplete.message, QStringLiteral("入力が完了していません"));

    PointDialogModel noEnd = WithVector(P, PointOrigin::Curves, PointKind::PointSequence, u"(t, t^2)");
    // A point sequence without an upper parameter bound is refused as an invalid parameter
    // setting.
    noEnd.copy().PrmHighStr.TextType.clear();
    EXPECT_EQ(noEnd.ok(controller()).message, QStringLiteral("パラメータの設定が無効です"));

    PointDialogModel circular = WithVector(P, PointOrigin::Points, PointKind::Point, u"B+(0,1)");
    const PointDialogModel::Outcome loop = circular.ok(controller());
    EXPECT_FALSE(loop.message.isEmpty());

    // No refusal commits or closes the dialog, and the slots P and Q stay empty.
    for (const PointDialogModel::Outcome* o : {&notUsed, &incomplete, &loop}) {
        EXPECT_FALSE(o->committed);
        EXPECT_FALSE(o->closes);
    }
    EXPECT_EQ(Doc().Pnt[P].kind, PointKind::None);
    EXPECT_EQ(Doc().Pnt[Q].kind, PointKind::None);
    EXPECT_EQ(UndoRing().lastpt(), recorded);
}

TEST_F(PointDialogTest, CurveAfterimageWithParameterInRangeIsDroppedWithAWarning) {
    PointDialogModel curve = WithVector(P, PointOrigin::Curves, PointKind::ParametricCurve, u"(t, t^2)");
    // The upper bound depends on the parameter t itself. The afterimage is then dropped, while the
    // curve is still committed with a warning.
    curve.copy().PrmHighStr.TextType = u"t+1";
    curve.setCurveAfterimage(true);
    const PointDialogModel::Outcome outcome = curve.ok(controller());
    EXPECT_TRUE(outcome.committed);
    EXPECT_EQ(outcome.kind, MsgKind::Warning);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("曲線のパラメータが変域式")));
    EXPECT_FALSE(Doc().Pnt[P].RAImage);
}

TEST_F(PointDialogTest, StepTextAndItsButtons) {
    PointDialogModel curve(P, PointOrigin::Curves);
    QString message;
    // The step text is evaluated, so "1/4" is stored and shown as 0.25.
    EXPECT_TRUE(curve.setStepText(QStringLiteral("1/4"), &message));
    EXPECT_EQ(curve.stepText(), QStringLiteral("0.25"));
    // A malformed step is refused with a message and leaves the previous step in place.
    EXPECT_FALSE(curve.setStepText(QStringLiteral("1/"), &message));
    EXPECT_EQ(message, QStringLiteral("数値の形式が不正です"));
    EXPECT_EQ(curve.stepText(), QStringLiteral("0.25"));
    curve.stepLarger();
    EXPECT_EQ(curve.stepText(), QStringLiteral("0.5"));
    // From 0.5 the smaller step is 0.2, not 0.25, so the two buttons do not simply double and
    // halve.
    curve.stepSmaller();
    EXPECT_EQ(curve.stepText(), QStringLiteral("0.2"));
}

TEST_F(PointDialogTest, SynchronisedCurveGivesItsStepToTheParameter) {
    PointDialogModel curve = WithVector(P, PointOrigin::Curves, PointKind::ParametricCurve, u"(t, 2t)");
    curve.setParameterLetter(u't');
    ASSERT_TRUE(curve.setStepText(QStringLiteral("0.05"), nullptr));
    // With prmsync set, OK copies the curve's step into the Delta of the parameter slot for its
    // letter.
    curve.copy().prmsync = true;
    ASSERT_TRUE(curve.ok(controller()).committed);
    EXPECT_DOUBLE_EQ(double(Doc().Prm(ParamSlotOfLetter(u"t")).Delta), 0.05);
}

TEST_F(PointDialogTest, DeleteTakesTheFiguresThroughThePoint) {
    Point(A, PointKind::Point, u"(1,0)");
    Point(B, PointKind::Point, u"(0,1)");
    TSegmentData& figures = TheDocument().Segments;
    // One connected figure whose vertices are A and B, so removing A must take the figure with it.
    figures.lastno = 1;
    figures.Data[1].vertex = {A, B};
    // Recorded first so that the undo after the removal has a state to return to.
    PushUndo(); // the state the document was opened in
    PointDialogModel model(A, PointOrigin::Points);
    ASSERT_TRUE(model.remove(controller()).committed);
    EXPECT_EQ(Doc().Pnt[A].kind, PointKind::None);
    // Deletion empties the slot but leaves the slot's caption.
    EXPECT_EQ(Doc().Pnt[A].Caption, u"A");
    EXPECT_EQ(figures.lastno, 0);
    controller().undo();
    EXPECT_EQ(Doc().Pnt[A].kind, PointKind::Point);
    EXPECT_EQ(TheDocument().Segments.lastno, 1);
}

TEST_F(PointDialogTest, CancelRestoresWhatWasShownAtOnce) {
    Point(A, PointKind::Point, u"(1,0)");
    Doc().Pnt[A].PColorNo = kBlue;
    const int recorded = UndoRing().lastpt();
    PointDialogModel untouched(A, PointOrigin::Points);
    // Cancelling an unchanged dialog reports nothing to restore and records no undo step.
    EXPECT_FALSE(untouched.cancel(controller()));
    EXPECT_EQ(UndoRing().lastpt(), recorded);

    PointDialogModel model(A, PointOrigin::Points);
    model.copy().PColorNo = 0x0000FF;
    // A style preview and a position pick are written into the document at once, before OK.
    model.previewStyle(controller());
    EXPECT_EQ(Doc().Pnt[A].PColorNo, 0x0000FF);
    EXPECT_TRUE(model.pickPosition(controller(), 2, 3));
    EXPECT_EQ(Doc().Pnt[A].px.TextType.substr(0, 1), u"2");
    // Cancel puts back both the colour and the position and moves the undo position by exactly
    // one.
    EXPECT_TRUE(model.cancel(controller()));
    EXPECT_EQ(Doc().Pnt[A].PColorNo, kBlue);
    EXPECT_EQ(Doc().Pnt[A].pV.TextType, u"(1,0)");
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
}

TEST_F(PointDialogTest, OriginAndLocusPointRestrictions) {
    // The origin slot cannot be removed, moved by a pick, or copied from another point, and keeps
    // its kind.
    PointDialogModel origin(O, PointOrigin::Points);
    EXPECT_TRUE(origin.isOrigin());
    EXPECT_FALSE(origin.remove(controller()).committed);
    EXPECT_FALSE(origin.pickPosition(controller(), 1, 1));
    EXPECT_FALSE(origin.pickPoint(A));
    EXPECT_EQ(Doc().Pnt[O].kind, PointKind::Point);

    Doc().Cfn[1].equation.TextType = u"x^2+y^2=4";
    Doc().Cfn[1].equationO.TextType = u"x^2+y^2=4";
    // A is named as the locus point of an implicit equation.
    Doc().Cfn[1].LocusPointchar = u'A';
    Point(A, PointKind::Point, u"(2,0)");
    Doc().Pnt[A].canDrag = false;
    // A dialog on a locus point shows it as draggable even though the stored point is not. Only
    // the plain point kind is offered.
    PointDialogModel bound(A, PointOrigin::Points);
    EXPECT_TRUE(bound.boundToImplicit());
    EXPECT_TRUE(bound.copy().canDrag);
    EXPECT_EQ(bound.kind(), PointKind::Point);
    EXPECT_FALSE(bound.kindEnabled(PointKind::Circle));
    EXPECT_TRUE(bound.kindEnabled(PointKind::Point));
}

TEST_F(PointDialogTest, KindsOfferedAndGroupsShown) {
    PointDialogModel points(P, PointOrigin::Points), curves(Q, PointOrigin::Curves);
    // From the points list the kinds up to VerticalLine are enabled; from the curves list only
    // curve kinds are enabled.
    for (int number = 1; number <= kMaxPointKind; ++number) {
        const PointKind kind = PointKind(number);
        EXPECT_EQ(points.kindEnabled(kind), kind <= PointKind::VerticalLine) << number;
        EXPECT_EQ(curves.kindEnabled(kind), IsCurveKind(kind)) << number;
    }
    EXPECT_EQ(points.kind(), PointKind::Point);
    EXPECT_EQ(curves.kind(), PointKind::ParametricCurve);
    struct Row {
        PointKind kind;
        bool position, range, circle;
        const char* third;
        const char* mark;
    } rows[] = {
        {PointKind::Point, true, false, false, "", "点"},
        {PointKind::Circle, true, false, true, " r =", "中心"},
        {PointKind::HorizontalLine, false, false, false, "幅", "線"},
        {PointKind::VerticalLine, false, false, false, "幅", "線"},
        {PointKind::PolarCurve, false, true, false, " r =", "点"},
        {PointKind::ParametricCurve, true, true, false, "", "点"},
        {PointKind::PointSequence, true, true, false, "", "点"},
    };
    // For each kind, the table gives which groups of controls are shown, the label of the third
    // field and the mark label.
    for (const Row& row : rows) {
        const PointGroups g = GroupsOfKind(row.kind);
        const int number = int(row.kind);
        EXPECT_EQ(g.position, row.position) << number;
        EXPECT_EQ(g.range, row.range) << number;
        EXPECT_EQ(g.circle, row.circle) << number;
        EXPECT_EQ(g.third, QString::fromUtf8(row.third)) << number;
        EXPECT_EQ(g.mark, QString::fromUtf8(row.mark)) << number;
    }
    EXPECT_EQ(GroupsOfKind(PointKind::HorizontalLine).yOnly, true);
    EXPECT_EQ(GroupsOfKind(PointKind::PointSequence).curve, QStringLiteral("線"));
}

TEST_F(PointDialogTest, CaptionPresetsAndTheStoredCaption) {
    PointDialogModel model(A, PointOrigin::Points);
    const QStringList presets = model.captionPresets();
    ASSERT_GE(presets.size(), 5);
    EXPECT_EQ(presets[0], QStringLiteral("A"));
    EXPECT_EQ(presets[2], QStringLiteral("A!{(x,y)}//座標"));
    model.copy().LabelPos = 0;
    // The preset text after "//" is a description and is not stored. Choosing a preset also turns
    // the label position from 0 to a shown position.
    model.choosePreset(presets[2]);
    EXPECT_EQ(model.copy().Caption, u"A!{(x,y)}");
    EXPECT_NE(model.copy().LabelPos, 0);
    // The presets follow the kind: a vertical line ends with an equation caption.
    model.setKind(PointKind::VerticalLine);
    EXPECT_EQ(model.captionPresets().last(), QStringLiteral("{x=!{x}}//方程式"));
}

TEST_F(PointDialogTest, ClickOnAPointCopiesItsDefinitionKeepingTheCaption) {
    Point(B, PointKind::Circle, u"(1,1)", u"3");
    PointDialogModel model(A, PointOrigin::Points);
    model.setCaptionText(QStringLiteral("start"));
    // Picking another point copies its kind and radius into the working copy but keeps the caption
    // already typed.
    ASSERT_TRUE(model.pickPoint(B));
    EXPECT_EQ(model.kind(), PointKind::Circle);
    EXPECT_EQ(model.copy().Pr.TextType, u"3");
    EXPECT_EQ(model.copy().Caption, u"start");
}

// The window: open on an empty slot, type the position in the calculator,
// OK; the document, one undo step and the point's pixels.
TEST_F(PointDialogTest, WindowCreatesACircleThroughTheCalculator) {
    PushUndo(); // the empty document as opened
    const int recorded = UndoRing().lastpt();
    // Only one point dialog can be open, so a second open returns null. While it is open the mouse
    // is in point-plotting mode.
    PntProperty* dialog = OpenPointDialog(controller(), C, PointOrigin::Points);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(OpenPointDialog(controller(), B, PointOrigin::Points), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("図形C のプロパティ"));
    EXPECT_EQ(controller().mouseMode(), MouseMode::PlotPoints);
    QTest::mouseClick(dialog->kindButton(PointKind::Circle), Qt::LeftButton);
    EXPECT_TRUE(dialog->circleGroup()->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->rangeGroup()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->componentBox()->isEnabled());
    // Unchecking the component box selects the vector field, so the calculator text goes to pV.
    dialog->componentBox()->setChecked(false);
    // editField opens the calculator modally and does not return until it closes, so the typing is
    // queued on a zero timer to run inside the calculator's event loop.
    QTimer::singleShot(0, [] {
        auto* calculator = qobject_cast<CalcForm*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        calculator->input()->clear();
        QTest::keyClicks(calculator->input(), QStringLiteral("(0,0)"));
        QTest::mouseClick(calculator->defineButton(), Qt::LeftButton);
    });
    dialog->editField(PointDialogModel::Field::Vector);
    EXPECT_EQ(dialog->vectorButton()->accessibleDescription(), QStringLiteral("(0,0)"));
    {
        // The button shows the typeset vector, as the formula pictures draw it.
        int cursor = 0;
        // Typesets the same text the way the formula pictures do, so the button icon can be
        // compared pixel for pixel.
        const std::u16string dispType = TokenizeText(u"(0,0)", cursor, TokenSet{}).dispType;
        FormulaPictureRequest request;
        request.dispType = dispType;
        request.height = 32;
        request.size = 18;
        request.fixedHeight = true;
        const QImage expected = DrawFormulaPicture(request).image;
        const QImage shown = dialog->vectorButton()->icon().pixmap(expected.size()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
    QTimer::singleShot(0, [] {
        auto* calculator = qobject_cast<CalcForm*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        calculator->input()->clear();
        QTest::keyClicks(calculator->input(), QStringLiteral("3"));
        QTest::mouseClick(calculator->defineButton(), Qt::LeftButton);
    });
    // The third button opens the calculator for the radius, answered by the second queued timer.
    QTest::mouseClick(dialog->thirdButton(), Qt::LeftButton);
    dialog->model().copy().LabelPos = 0;
    dialog->OkClick();
    // The closed dialog is released by deferred deletion, so posted deletions are flushed before
    // checking that no window remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPointDialogWindow(), nullptr);
    EXPECT_EQ(controller().mouseMode(), MouseMode::Normal);
    const TPointFunction& circle = Doc().Pnt[C];
    EXPECT_EQ(circle.kind, PointKind::Circle);
    EXPECT_EQ(circle.Pr.TextType, u"3");
    EXPECT_EQ(circle.px.TextType, u"0");
    // OK adds exactly one undo step.
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    const QImage image = picture();
    // Radius 3 at 20 pixels per unit puts the right edge of the circle 60 pixels right of x 100.
    EXPECT_TRUE(Dark(image, 160, 100) || Dark(image, 159, 100) || Dark(image, 161, 100));
    controller().undo();
    EXPECT_EQ(Doc().Pnt[C].kind, PointKind::None);
}

TEST_F(PointDialogTest, WindowCancelledByARightClickRestoresThePoint) {
    Point(A, PointKind::Point, u"(1,0)");
    PntProperty* dialog = OpenPointDialog(controller(), A, PointOrigin::Points);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->deleteButton()->isHidden());
    // While the dialog is open it installs a pick callback; a pick at (3,4) writes straight into
    // the stored point.
    ASSERT_TRUE(controller().participants().pointPicked);
    EXPECT_TRUE(controller().participants().pointPicked(0, 3, 4));
    EXPECT_EQ(Doc().Pnt[A].Py.TextType.substr(0, 1), u"4");
    // Leaving plotting mode cancels the open dialog, which restores the point and removes the
    // callback.
    controller().setMouseMode(MouseMode::Normal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPointDialogWindow(), nullptr);
    EXPECT_EQ(Doc().Pnt[A].pV.TextType, u"(1,0)");
    EXPECT_FALSE(controller().participants().pointPicked);
}

// The data panel's rows and create controls open the two dialogs; a new
// curve goes to the next free slot with the curve kinds offered.
TEST_F(PointDialogTest, PanelEditorsOpenThePointAndFigureDialogs) {
    ProgramEditors editors(controller());
    EXPECT_TRUE(editors.available(Editor::Point));
    EXPECT_TRUE(editors.available(Editor::Figure));
    // With no curves defined, the new curve takes slot P, opens as a parametric curve, and cannot
    // be switched to a plain point.
    editors.createInGroup(PanelGroup::Curves);
    PntProperty* curve = OpenPointDialogWindow();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->model().slot(), P);
    EXPECT_EQ(curve->model().kind(), PointKind::ParametricCurve);
    EXPECT_FALSE(curve->kindButton(PointKind::Point)->isEnabled());
    // Opening the figure dialog closes the point dialog and adds a figure at once; rejecting the
    // figure dialog removes it again.
    editors.createInGroup(PanelGroup::Connected); // the figure dialog takes over
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPointDialogWindow(), nullptr);
    ASSERT_NE(OpenFigureDialogWindow(), nullptr);
    EXPECT_EQ(TheDocument().Segments.lastno, 1);
    OpenFigureDialogWindow()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TheDocument().Segments.lastno, 0);

    Point(A, PointKind::Point, u"(1,1)");
    // Editing an existing row opens the dialog on that slot.
    editors.editObject({ObjectKind::Point, A});
    ASSERT_NE(OpenPointDialogWindow(), nullptr);
    EXPECT_EQ(OpenPointDialogWindow()->model().slot(), A);
    OpenPointDialogWindow()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPointDialogWindow(), nullptr);
}

} // namespace
} // namespace veltar
