// The function dialog: OK's refusals and commits over the working copy, the
// afterimages kept for a style change and dropped for a new formula, and the
// empty slot that goes straight to the calculator.
#include "document/AfterimageStore.h"
#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "ui/calculator/CalcForm.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/CfxProperty.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Every test starts on a prepared plane with the afterimage store emptied by Bpnt().Init(), so no
// frames are stored yet.
class FunctionDialogTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        SetUpPlane(200, 150, 5);
        Bpnt().Init();
    }

    // Writes and compiles straight into the document, with no dialog and no undo step. The ASSERT
    // only leaves this helper.
    static void DefineGraph(int slot, const char16_t* text) {
        Doc().Yfx[slot].equation.TextType = text;
        ASSERT_TRUE(CompileText(Doc().Yfx[slot].equation, mode::Graph, true).ok);
    }

    static void DefineUser(int slot, const char16_t* body) {
        Doc().Usr[slot].TextType = body;
        ASSERT_TRUE(CompileText(Doc().Usr[slot], mode::UserFunction, true).ok);
    }

    // OK on graph `slot` after the calculator sent `text` to the working copy.
    FunctionDialogModel::Outcome GraphOk(int slot, const char16_t* text) {
        FunctionDialogModel model(FunctionKind::Graph, slot);
        model.copy().equation.TextType = text;
        CompileText(model.copy().equation, mode::Graph, false);
        return model.ok(controller());
    }
};

TEST_F(FunctionDialogTest, GraphRefusals) {
    DefineGraph(2, u"x");
    DefineUser(1, u"r+x");
    struct Row {
        const char* name;
        int slot;
        const char16_t* text;
        bool closes;
        MsgKind kind;
    } rows[] = {
        {"uses y", 1, u"x^2 + y", false, MsgKind::Warning},
        {"calls f which uses r", 1, u"f(x)", false, MsgKind::Warning},
        {"names itself", 2, u"y2 + 1", true, MsgKind::Error},
    };
    // Refusals must add no undo step, so the ring position is recorded first and compared after
    // all rows.
    const int recorded = UndoRing().lastpt();
    // The two warning rows keep the dialog open (closes false). The self-reference is an error and
    // closes it.
    for (const Row& row : rows) {
        const FunctionDialogModel::Outcome outcome = GraphOk(row.slot, row.text);
        EXPECT_TRUE(outcome.refusal.refused) << row.name;
        EXPECT_FALSE(outcome.committed) << row.name;
        EXPECT_EQ(outcome.closes, row.closes) << row.name;
        EXPECT_EQ(outcome.refusal.kind, row.kind) << row.name;
        EXPECT_FALSE(outcome.refusal.message.isEmpty()) << row.name;
    }
    // None of the refused texts reached the document: slot 1 is still empty and slot 2 still holds
    // x.
    EXPECT_TRUE(Doc().Yfx[1].equation.TextType.empty());
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"x");
    EXPECT_EQ(UndoRing().lastpt(), recorded);
}

TEST_F(FunctionDialogTest, StyleChangeKeepsAfterimagesAndNewFormulaDropsThem) {
    DefineGraph(1, u"x");
    TColorSet frame;
    frame.yColor[1] = kBlue;
    // One frame with a non-white colour for graph 1 is stored. shown() reads that frame back and
    // treats any non-white colour as the afterimage still being there.
    ASSERT_TRUE(Bpnt().AddItem(frame));
    auto shown = [] {
        TColorSet read;
        Bpnt().readItemsub(1, read);
        return read.yColor[1] != kWhite;
    };

    FunctionDialogModel recolour(FunctionKind::Graph, 1);
    // Only the colour changes on the working copy, so the commit keeps the stored afterimage.
    recolour.copy().Colorno = 0x0000FF;
    ASSERT_TRUE(recolour.ok(controller()).committed);
    EXPECT_EQ(Doc().Yfx[1].Colorno, 0x0000FF);
    EXPECT_TRUE(shown());

    // A new formula drops the afterimages. The last committed colour also becomes the document's
    // default graph style.
    ASSERT_TRUE(GraphOk(1, u"x+1").committed);
    EXPECT_FALSE(shown());
    EXPECT_EQ(TheDocument().DefaultGraphStyle.Colorno, 0x0000FF);
}

TEST_F(FunctionDialogTest, EmptyFormulaAndDeleteRemoveTheObject) {
    DefineGraph(1, u"x");
    // An empty formula commits as removal of the graph.
    ASSERT_TRUE(GraphOk(1, u"").committed);
    EXPECT_TRUE(Doc().Yfx[1].equation.TextType.empty());

    FunctionDialogModel implicit(FunctionKind::Implicit, 3);
    implicit.copy().equation.TextType = u"x^2+y^2<4";
    ASSERT_TRUE(implicit.ok(controller()).committed);
    EXPECT_EQ(Doc().Cfn[3].equationO.TextType, u"x^2+y^2<4");
    FunctionDialogModel emptied(FunctionKind::Implicit, 3);
    EXPECT_EQ(emptied.caption(), QStringLiteral("C3のプロパティ"));
    // Removing commits through the controller, so undo brings the relation back.
    ASSERT_TRUE(emptied.remove(controller()).committed);
    EXPECT_TRUE(Doc().Cfn[3].equationO.TextType.empty());
    controller().undo();
    EXPECT_EQ(Doc().Cfn[3].equationO.TextType, u"x^2+y^2<4");
}

TEST_F(FunctionDialogTest, ImplicitNamingItselfIsRefused) {
    FunctionDialogModel first(FunctionKind::Implicit, 1);
    first.copy().equation.TextType = u"x^2+y^2<4";
    ASSERT_TRUE(first.ok(controller()).committed);
    FunctionDialogModel second(FunctionKind::Implicit, 2);
    second.copy().equation.TextType = u"C1 and x>0";
    ASSERT_TRUE(second.ok(controller()).committed);

    // Both a direct self-reference (C1 inside C1) and an indirect one (C2, which itself uses C1)
    // are refused. In both cases the dialog closes and C1 keeps its text.
    for (const char16_t* text : {u"C1 and y>0", u"C2 or y>0"}) {
        FunctionDialogModel model(FunctionKind::Implicit, 1);
        model.copy().equation.TextType = text;
        const FunctionDialogModel::Outcome outcome = model.ok(controller());
        EXPECT_TRUE(outcome.refusal.refused) << QString::fromStdU16String(text).toStdString();
        EXPECT_TRUE(outcome.closes);
        EXPECT_EQ(Doc().Cfn[1].equationO.TextType, u"x^2+y^2<4");
    }
}

TEST_F(FunctionDialogTest, EmptySlotGoesStraightToTheCalculator) {
    // Runs once the modal loop of OpenFunctionDialog starts, when the calculator is the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* calculator = qobject_cast<CalcForm*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        QTest::keyClicks(calculator->input(), QStringLiteral("2x+1"));
        // Queued before the Define click, so it fires inside the property dialog's modal loop that
        // opens after the calculator.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CfxProperty*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("y5のプロパティ"));
            EXPECT_EQ(dialog->formulaButton()->accessibleDescription(), QStringLiteral("2x+1"));
            // setCurrentIndex does not emit activated, so the test emits it to act as a user's
            // choice. The expected Lwidth is 5.
            dialog->widthList()->setCurrentIndex(5);
            emit dialog->widthList()->activated(5);
            dialog->OkClick();
        });
        QTest::mouseClick(calculator->defineButton(), Qt::LeftButton);
    });
    // Returns true only when the property dialog commits.
    EXPECT_TRUE(OpenFunctionDialog(controller(), FunctionKind::Graph, 5));
    EXPECT_EQ(Doc().Yfx[5].equation.TextType, u"2x+1");
    EXPECT_EQ(Doc().Yfx[5].Lwidth, 5);
}

TEST_F(FunctionDialogTest, CancelledCalculatorLeavesTheSlotEmpty) {
    QTimer::singleShot(0, [] {
        auto* calculator = qobject_cast<CalcForm*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        // Rejecting the calculator skips the property dialog, so the call returns false and the
        // slot stays empty.
        calculator->reject();
    });
    EXPECT_FALSE(OpenFunctionDialog(controller(), FunctionKind::Implicit, 2));
    EXPECT_TRUE(Doc().Cfn[2].equationO.TextType.empty());
}

} // namespace
} // namespace veltar
