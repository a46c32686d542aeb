// The calculator window: typing a definition, the live picture and guide,
// sending it (the new object, its pixels and one undo entry) and a refusal
// that keeps the window open with the program's message.
#include "ui/calculator/CalcForm.h"
#include "document/UndoRing.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltar {
namespace {

class CalcFormTest : public testing::ControllerTest {
protected:
    // Each test uses a 200 x 150 plane showing -5..5 on both axes: 20 pixels per x unit and 15 per
    // y unit.
    void SetUp() override { SetUpPlane(200, 150, 5); }

    // Masks off the alpha byte so only the colour is compared.
    static bool IsWhite(const QImage& image, int x, int y) {
        return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }
};

TEST_F(CalcFormTest, TypedGraphAppearsInTheDocumentAndThePicture) {
    CalcForm form(controller(), {OwnerKind::Graph, 1});
    form.show();
    EXPECT_EQ(form.input()->accessibleName(), QStringLiteral("y1="));
    const QImage blankFormula = form.picture()->pixmap().toImage();
    QTest::keyClicks(form.input(), QStringLiteral("x^2-a"));
    EXPECT_EQ(form.input()->text(), QStringLiteral("x^2-a"));
    EXPECT_NE(form.picture()->pixmap().toImage(), blankFormula);
    EXPECT_EQ(form.picture()->accessibleDescription(), QStringLiteral("x^2-a"));

    // Defining must record exactly one undo entry, checked against the ring's pointer taken before
    // the click.
    const int recorded = UndoRing().lastpt();
    QTest::mouseClick(form.defineButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"x^2-a");
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);

    // a = 1: the parabola passes through (0, -1) and (±1, 0), not through (0, 2).
    controller().redrawNow();
    // Pixel column 100 is x = 0; row 90 is y = -1 (75 + 15) and row 45 is y = 2 (75 - 30), so the
    // curve marks the first and leaves the second white.
    const QImage& picture = controller().plane().GraphLayers[0];
    EXPECT_FALSE(IsWhite(picture, 100, 90));
    EXPECT_TRUE(IsWhite(picture, 100, 45));
}

TEST_F(CalcFormTest, EnterInTheExpressionSendsIt) {
    CalcForm form(controller(), {OwnerKind::Graph, 2});
    form.show();
    QTest::keyClicks(form.input(), QStringLiteral("x+1"));
    // Return in the input line acts like the define button.
    QTest::keyClick(form.input(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"x+1");
}

TEST_F(CalcFormTest, GuideFollowsTheCursorAndEvaluateShowsTheValue) {
    CalcForm form(controller(), {OwnerKind::TableFormula});
    form.show();
    QTest::keyClicks(form.input(), QStringLiteral("sin(0)+2*3"));
    // Position 2 sits inside "sin", so its guide is shown; at the end of the text there is no
    // token and the guide hides. Evaluating 0 + 6 shows 6.
    form.input()->setCursorPosition(2);
    EXPECT_FALSE(form.guide()->isHidden());
    EXPECT_TRUE(form.guide()->text().contains(QStringLiteral("正弦")));
    form.input()->setCursorPosition(int(form.input()->text().size()));
    EXPECT_TRUE(form.guide()->isHidden());
    QTest::mouseClick(form.evaluateButton(), Qt::LeftButton);
    EXPECT_EQ(form.valueShown()->text(), QStringLiteral("6"));
}

TEST_F(CalcFormTest, RefusedParameterDefinitionKeepsTheWindowOpen) {
    CalcForm form(controller(), {OwnerKind::Parameter, 1});
    form.show();
    EXPECT_FALSE(form.valueButton()->isHidden());
    form.input()->clear();
    QTest::keyClicks(form.input(), QStringLiteral("x+1"));
    QString shown;
    // The refusal opens a modal message box whose event loop blocks the click; a zero-delay timer
    // runs inside that loop, reads the text and closes the box so that the click returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(form.defineButton(), Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("関数式に\"x\"や\"y\"は使えません"));
    EXPECT_TRUE(form.isVisible());
    // The parameter keeps no definition after the refusal.
    EXPECT_FALSE(Doc().Prm(1).Defmode);
}

TEST_F(CalcFormTest, UnicodeTextReachesATableCell) {
    QString received;
    CalculatorOwner cell{OwnerKind::TableCell};
    cell.cellText = QStringLiteral("// 測定値");
    cell.textReceiver = [&](const QString& text) { received = text; };
    // A table-cell owner hands the value to its textReceiver instead of the document; the label
    // given as cellText is cleared and replaced by 2*3, which arrives as 6.
    CalcForm form(controller(), cell);
    form.show();
    EXPECT_EQ(form.input()->accessibleName(), QStringLiteral("Cell(j,l)="));
    form.input()->clear();
    QTest::keyClicks(form.input(), QStringLiteral("2*3"));
    QTest::mouseClick(form.valueButton(), Qt::LeftButton);
    EXPECT_EQ(received, QStringLiteral("6"));
}

} // namespace
} // namespace veltar
