// The definite-integral window as a user drives it: every graph's value after
// a drawing, the area mode, the subtracted graph, the slice count with its
// refusal, an undefined bound, and the tool button that opens and closes it.
#include "ui/integral/IntegralWindow.h"
#include "plot/labels/IntervalOverlay.h"
#include "ui/integral/IntegralCommands.h"
#include "ui/tests/ControllerFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Drives the integral window as a user would. SetUp prepares a 200 x 150 plane, compiles y1 = x^2
// and y2 = x, and builds and shows a TFormIvalue. It then redraws, so values appear for the
// default bounds -1 to 1. Tests change controls or bounds and call redrawNow before reading the
// value edits. The window lives in an optional so a test can destroy it and reopen it through the
// tool button.
class IntegralWindowTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        SetUpPlane(200, 150, 5);
        Graph(1, u"x^2");
        Graph(2, u"x");
        window_.emplace(controller());
        window_->show();
        controller().redrawNow(true);
    }
    // The window refers to the controller, so it is destroyed here, before the base fixture's
    // teardown.
    void TearDown() override { window_.reset(); }

    static void Graph(int slot, const char16_t* text) {
        TVeltarfunction& f = Doc().Yfx[std::size_t(slot)].equation;
        f.TextType = text;
        ASSERT_TRUE(CompileText(f, mode::Graph, false).ok);
    }
    QString Shown(int graph) const { return window_->valueEdit(graph)->text(); }
    // A graph's row is the value edit's parent widget; it is hidden for a graph with no
    // definition.
    bool RowShown(int graph) const { return window_->valueEdit(graph)->parentWidget()->isVisible(); }
    // Types `text` into the slice count and presses Enter; returns the message shown, if any.
    QString TypeSlices(const QString& text) {
        QString shown;
        // Fires inside the refusal box's modal loop when Enter raises one; when no box appears,
        // `shown` stays empty.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QLineEdit* edit = window_->sliceEdit();
        edit->setFocus();
        // Selecting everything first makes the typed text replace the current count.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        controller().redrawNow();
        return shown;
    }

    std::optional<TFormIvalue> window_;
};

TEST_F(IntegralWindowTest, EveryGraphAfterADrawing) {
    EXPECT_EQ(Shown(1), QStringLiteral("0.66666666666667"));
    EXPECT_EQ(Shown(2), QStringLiteral("0.00000000000000"));
    EXPECT_TRUE(RowShown(1));
    EXPECT_FALSE(RowShown(3)) << "a graph without a definition has no row";
    EXPECT_EQ(window_->letter(1)->text(), QStringLiteral("y1"));
    EXPECT_TRUE(window_->shownButton(1)->isChecked()) << "DFuncno 1 by default";
    EXPECT_TRUE(window_->subtractedButton(0)->isChecked());
    EXPECT_EQ(window_->sliceEdit()->text(), QStringLiteral("10"));
}

TEST_F(IntegralWindowTest, AreaModeSubtractedGraphAndSwappedBounds) {
    QTest::mouseClick(window_->areaButton(), Qt::LeftButton);
    controller().redrawNow();
    EXPECT_TRUE(Doc().Interval.AreaQ);
    // |x| over [-1, 1] gives 1.
    EXPECT_EQ(Shown(2), QStringLiteral("1.00000000000000"));

    // Subtracting y1 from itself leaves 0.
    window_->subtractedButton(1)->click();
    controller().redrawNow();
    EXPECT_EQ(Doc().Interval.SFuncno, 1);
    EXPECT_EQ(Shown(1), QStringLiteral("0.00000000000000")) << "a graph minus itself";

    // Start becomes 1 and end -1; subtraction is then turned off and signed mode restored, so x^2
    // from 1 to -1 reads -2/3.
    SetBoundText(controller(), false, QStringLiteral("1"));
    SetBoundText(controller(), true, QStringLiteral("-1"));
    window_->subtractedButton(0)->click();
    QTest::mouseClick(window_->signedButton(), Qt::LeftButton);
    controller().redrawNow();
    EXPECT_EQ(Shown(1), QStringLiteral("-0.66666666666667"));
}

TEST_F(IntegralWindowTest, SliceCountsOutsideOneTo200AreRefused) {
    struct Case {
        const char* typed;
        bool refused;
        int count;
    };
    // Cases run in order on one window: "0" and "201" are refused and keep the default 10, "200"
    // and "1" are taken, and empty text brings no box and leaves the current 1.
    const Case cases[] = {
        {"0", true, 10}, {"201", true, 10}, {"200", false, 200}, {"1", false, 1}, {"", false, 1}};
    for (const Case& c : cases) {
        const QString shown = TypeSlices(QString::fromLatin1(c.typed));
        EXPECT_EQ(shown, c.refused ? QStringLiteral("区画数は200以下の自然数です") : QString()) << c.typed;
        EXPECT_EQ(Doc().Interval.SliceNo, c.count) << c.typed;
        EXPECT_EQ(window_->sliceEdit()->text(), QString::number(c.count)) << c.typed;
    }
}

TEST_F(IntegralWindowTest, AnUndefinedBoundShowsDashes) {
    // 1/0 makes the end bound undefined, so every value shows dashes and the end bound cannot be
    // dragged.
    SetBoundText(controller(), true, QStringLiteral("1/0"));
    controller().redrawNow();
    EXPECT_EQ(Shown(1), QStringLiteral("---"));
    EXPECT_EQ(Shown(2), QStringLiteral("---"));
    EXPECT_EQ(window_->boundButton(true)->toolTip(), QStringLiteral("error"));
    EXPECT_FALSE(Edraggable());
}

TEST_F(IntegralWindowTest, TheToolButtonOpensAndClosesIt) {
    // Destroys the window first, so the toggle below has to open a new one.
    window_.reset();
    EXPECT_FALSE(IntervalHost().toolDown) << "no window, no interval on the graph";
    // The toggle returns the window when it opens it and nullptr when it closes it.
    TFormIvalue* open = ToggleIntegralWindow(controller());
    ASSERT_NE(open, nullptr);
    // toolDown is a callable that is set only while the window exists; it must be present and
    // return true.
    EXPECT_TRUE(IntervalHost().toolDown && IntervalHost().toolDown());
    EXPECT_TRUE(Sdraggable() && Edraggable()) << "the default bounds -1 and 1 are numbers";
    // Dragging the end bound writes the number into its text.
    SetIntervalE(controller(), 2.5);
    EXPECT_EQ(Doc().Interval.Efunc.TextType, u"2.5");
    EXPECT_EQ(ToggleIntegralWindow(controller()), nullptr);
    // The closed window is removed by deferred deletion, so those events are processed before
    // checking that it is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(IntegralWindow(), nullptr);
    EXPECT_FALSE(IntervalHost().toolDown);
}

TEST_F(IntegralWindowTest, EveryControlCarriesAName) {
    // Every visible button and line edit must carry an accessible name.
    for (QWidget* control : window_->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) &&
            control->isVisible())
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    EXPECT_EQ(window_->valueEdit(1)->parentWidget()->accessibleName(), QStringLiteral("y1"));
}

struct DragCase {
    const char16_t* text;
    bool draggable;
};

TEST(IntegralCommands, OnlyNumberBoundsAreDraggable) {
    // Plain numbers are draggable, including ones with spaces, parentheses or an exponent; names,
    // expressions and empty text are not.
    const DragCase cases[] = {{u"-1", true}, {u" (2.5) ", true}, {u"1e3", true}, {u"Pi", false},
                              {u"a", false}, {u"1+1", false},    {u"", false}};
    for (const DragCase& c : cases) {
        TVeltarfunction bound;
        bound.TextType = c.text;
        EXPECT_EQ(BoundDraggable(bound), c.draggable) << QString::fromStdU16String(c.text).toStdString();
    }
}

} // namespace
} // namespace veltar
