// The calculator without its window: the input line, the guide text, the
// values it shows and sending to every owner with the owners' refusals.
#include "document/Document.h"
#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "ui/calculator/CalculatorInput.h"
#include "ui/calculator/CalculatorValue.h"
#include "ui/calculator/OwnerSend.h"
#include "ui/controller/DocumentController.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Parameter slots; the definition "a+1" sent to kParamB reads kParamA's value.
constexpr int kParamA = 1;
constexpr int kParamB = 2;

TEST(CalculatorInput, FunctionButtonPutsTheCursorInsideTheBrackets) {
    CalculatorInput input;
    input.setText(QStringLiteral("1+"), 2);
    // Four arguments give three commas, and the cursor lands right after the opening bracket at 7.
    // Backspace then removes the typed A and delete-forward removes the comma after the cursor,
    // leaving two commas.
    input.insertFunction(QStringLiteral("intr"), 4);
    EXPECT_EQ(input.text(), QStringLiteral("1+intr(,,,)"));
    EXPECT_EQ(input.cursor(), 7);
    input.insertText(QStringLiteral("A"));
    EXPECT_EQ(input.text(), QStringLiteral("1+intr(A,,,)"));
    EXPECT_EQ(input.cursor(), 8);
    input.backspace();
    input.deleteForward();
    EXPECT_EQ(input.text(), QStringLiteral("1+intr(,,)"));
    EXPECT_EQ(input.cursor(), 7);
}

TEST(CalculatorInput, KnowsTheTokenAtTheCursor) {
    CalculatorInput input;
    // Position 4 falls inside "sin" (characters 2..4); token 0 has no guide.
    input.setText(QStringLiteral("2*sin(x)"), 4);
    EXPECT_EQ(input.tokenAtCursor(), tk::Sin);
    EXPECT_FALSE(input.dispType().empty());
    EXPECT_EQ(GuideText(input.tokenAtCursor()), QStringLiteral("正弦\nsin^2 x = (sin x)^2"));
    EXPECT_EQ(GuideText(0), QString());
}

TEST(CalculatorInput, GuideTextFromHelpText) {
    // Expected rules: without a marker, the heading before the first "::" is dropped and later
    // fields go on new lines. A '+' marker keeps the heading on its own line, and a '-' marker
    // joins heading and text with ':'. Text without "::" is kept as is.
    struct Row {
        const char* help;
        const char* shown;
    } rows[] = {
        {"sin x::正弦::sin^2 x = (sin x)^2", "正弦\nsin^2 x = (sin x)^2"},
        {"mid(A,B)::+中点", "mid(A,B)\n中点"},
        {"len(A,B)::-長さ::2点間", "len(A,B):長さ\n2点間"},
        {"", ""},
        {"見出しなし", "見出しなし"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PrepareGuide(QString::fromUtf8(row.help)), QString::fromUtf8(row.shown)) << row.help;
}

TEST(CalculatorValueText, NumbersPairsAndUndefined) {
    EXPECT_EQ(ValueText(MakeReal(6)), QStringLiteral("6"));
    // 1/3 shows 12 significant digits; an undefined value shows nothing.
    EXPECT_EQ(ValueText(MakeReal(1.0L / 3)), QStringLiteral("0.333333333333"));
    EXPECT_EQ(ValueText(MakePair(1, -2.5L)), QStringLiteral("(1,-2.5)"));
    EXPECT_EQ(ValueText(MakeUndefined(1)), QString());
}

class CalculatorSendTest : public testing::ControllerTest {
protected:
    void SetUp() override { SetUpPlane(200, 150, 5); }

    // Sends text to an owner, as a definition unless another kind is given.
    SendOutcome Send(CalculatorOwner owner, const char16_t* text, SendKind kind = SendKind::Definition) {
        return SendToOwner(controller(), owner, QString::fromStdU16String(text), kind);
    }

    static void DefineUser(int slot, const char16_t* body) {
        Doc().Usr[slot].TextType = body;
        // An ASSERT inside this helper ends only the helper, not the calling test.
        ASSERT_TRUE(CompileText(Doc().Usr[slot], mode::UserFunction, true).ok);
    }
};

TEST_F(CalculatorSendTest, GraphIsCommittedAsOneUndoStep) {
    const int recorded = UndoRing().lastpt();
    // Each accepted send adds one undo entry, and undo brings back the previous text.
    const SendOutcome outcome = Send({OwnerKind::Graph, 1}, u"x^2-a");
    ASSERT_TRUE(outcome.accepted) << outcome.message.toStdString();
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"x^2-a");
    EXPECT_FALSE(Doc().Yfx[1].equation.ExecType.empty());
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    EXPECT_TRUE(controller().isModified());
    ASSERT_TRUE(Send({OwnerKind::Graph, 1}, u"x-1").accepted);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 2);
    controller().undo();
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"x^2-a");
}

TEST_F(CalculatorSendTest, OwnersRefuseAndKeepTheOldState) {
    DefineUser(2, u"f(x)"); // g(x) = f(x)
    DefineUser(4, u"r*x");  // f1 uses r
    DefineUser(1, u"x+1");  // f(x) = x+1
    Doc().Yfx[2].equation.TextType = u"x";
    ASSERT_TRUE(CompileText(Doc().Yfx[2].equation, mode::Graph, true).ok);
    struct Row {
        const char* name;
        CalculatorOwner owner;
        const char16_t* text;
        const char* message;
    } rows[] = {
        {"parameter defined with x",
         {OwnerKind::Parameter, kParamA},
         u"x+1",
         "関数式に\"x\"や\"y\"は使えません"},
        {"user function in a circle", {OwnerKind::UserFunction, 1}, u"g(x)", "関数の循環参照があります"},
        {"graph using y", {OwnerKind::Graph, 1}, u"x^2 + y", "関数式に\"y\"や\"r\"は使えません"},
        {"graph using r through f1", {OwnerKind::Graph, 1}, u"f1(x)", "関数式に\"y\"や\"r\"は使えません"},
        {"graph naming itself", {OwnerKind::Graph, 2}, u"y2 + 1", "関数の循環参照があります"},
        {"malformed", {OwnerKind::Graph, 3}, u"x+*2", ""},
    };
    const int recorded = UndoRing().lastpt();
    for (const Row& row : rows) {
        const SendOutcome outcome = Send(row.owner, row.text);
        EXPECT_FALSE(outcome.accepted) << row.name;
        EXPECT_FALSE(outcome.message.isEmpty()) << row.name;
        // Every refusal must carry a message; the expected prefix is checked only where one is
        // given, so the malformed row checks only that some message exists.
        if (*row.message) EXPECT_TRUE(outcome.message.startsWith(QString::fromUtf8(row.message))) << row.name;
    }
    // After all the refusals, each owner keeps its earlier state and the undo pointer has not
    // moved.
    EXPECT_FALSE(Doc().Prm(kParamA).Defmode);
    EXPECT_EQ(Doc().Usr[1].TextType, u"x+1");
    EXPECT_TRUE(Doc().Yfx[1].equation.TextType.empty());
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"x");
    EXPECT_EQ(UndoRing().lastpt(), recorded);
}

TEST_F(CalculatorSendTest, ParameterTakesAValueOrADefinition) {
    // A Value send stores the evaluated number 6 without a definition. The later definition a+1
    // depends on it and gives 7, so the order of the two sends matters.
    ASSERT_TRUE(Send({OwnerKind::Parameter, kParamA}, u"2*3", SendKind::Value).accepted);
    EXPECT_EQ(Doc().Prm(kParamA).Value, 6);
    EXPECT_FALSE(Doc().Prm(kParamA).Defmode);
    ASSERT_TRUE(Send({OwnerKind::Parameter, kParamB}, u"a+1").accepted);
    EXPECT_TRUE(Doc().Prm(kParamB).Defmode);
    EXPECT_EQ(Doc().Prm(kParamB).Defprm.TextType, u"a+1");
    EXPECT_EQ(Doc().Prm(kParamB).Value, 7);
}

TEST_F(CalculatorSendTest, PlainOwnersStoreTheirText) {
    ASSERT_TRUE(Send({OwnerKind::UserFunction, 3}, u"x^3").accepted);
    EXPECT_EQ(Doc().Usr[3].TextType, u"x^3");
    ASSERT_TRUE(Send({OwnerKind::TableFormula}, u"j^2").accepted);
    EXPECT_EQ(Doc().TableFormula.TextType, u"j^2");
    ASSERT_TRUE(Send({OwnerKind::IntervalEnd}, u"Pi/2").accepted);
    EXPECT_EQ(Doc().Interval.Efunc.TextType, u"Pi/2");
    // The step width keeps the evaluated 1/4 as 0.25.
    ASSERT_TRUE(Send({OwnerKind::StepWidth, kParamA}, u"1/4").accepted);
    EXPECT_EQ(Doc().Prm(kParamA).Delta, 0.25L);
    ASSERT_TRUE(Send({OwnerKind::Implicit, 1}, u"x^2+y^2=4").accepted);
    EXPECT_EQ(Doc().Cfn[1].equationO.TextType, u"x^2+y^2=4");
    // An empty implicit equation is accepted and clears the stored text.
    ASSERT_TRUE(Send({OwnerKind::Implicit, 1}, u"").accepted);
    EXPECT_TRUE(Doc().Cfn[1].equationO.TextType.empty());
}

TEST_F(CalculatorSendTest, WorkingCopyAndTableCellAreNotCommitted) {
    const int recorded = UndoRing().lastpt();
    TVeltarfunction copy;
    CalculatorOwner graph{OwnerKind::Graph, 4};
    // With a working copy, the compiled text goes into the copy and the document slot stays empty.
    graph.workingCopy = &copy;
    ASSERT_TRUE(Send(graph, u"2x").accepted);
    EXPECT_FALSE(copy.ExecType.empty());
    EXPECT_TRUE(Doc().Yfx[4].equation.TextType.empty());

    QString received;
    CalculatorOwner cell{OwnerKind::TableCell};
    cell.x = MakeReal(1);
    cell.y = MakeReal(2);
    // The cell owner evaluates x + y with its own x = 1 and y = 2 and passes "3" to the receiver.
    cell.textReceiver = [&](const QString& text) { received = text; };
    ASSERT_TRUE(Send(cell, u"x+y", SendKind::Value).accepted);
    EXPECT_EQ(received, QStringLiteral("3"));
    // Neither send touched the undo ring.
    EXPECT_EQ(UndoRing().lastpt(), recorded);
}

} // namespace
} // namespace veltar
