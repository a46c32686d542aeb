// Every message of the script compiler with its line, and what a failed
// block leaves behind.

#include "ScriptFixture.h"

#include <gmock/gmock.h>

namespace veltar::testing {
namespace {

using ::testing::UnorderedElementsAre;

// Adds nothing to ScriptTest, so each test starts with a reset engine and an empty macro.
class MessagesTest : public ScriptTest {};

// One row of the table: a label printed with every failed expectation, the note lines compiled as
// a whole note, and the exact message lines expected from the single block that fails.
struct Failure {
    const char* name;
    std::vector<const char*> note;
    std::vector<const char*> messages;
};

// Message line numbers count note lines from 1, header included. For example, "#On a Change" after
// "#// b" and two assignments is reported at 4. A For/Next mismatch carries no line, and two stray
// Nexts still give one message. A note without a header line still compiles into block 0.
const Failure kFailures[] = {
    {"Next alone", {"#Next"}, {"For と Next が対応していない"}},
    {"For left open", {"#// b", "#For t := 1 to 2", "#Draw"}, {"For と Next が対応していない"}},
    {"two stray Nexts give one line", {"#Next", "#Next"}, {"For と Next が対応していない"}},
    {"bad expression", {"#a := 1+"}, {"無効な式です: 1 a := 1+"}},
    {"bad expressions on one line give one line",
     {"#SetArea(1+, 2+, 3, 4)"},
     {"無効な式です: 1 SetArea(1+, 2+, 3, 4)"}},
    {"bad For bound", {"#For t := 1 to x+", "#Next"}, {"無効な式です: 1 For t := 1 to x+"}},
    {"bad figure name", {"#ClrAImg(P, Z)"}, {"無効な図形名です: 1 ClrAImg(P, Z)"}},
    {"bad colour object", {"#SetColor(y0, 255)"}, {"無効な図形名です: 1 SetColor(y0, 255)"}},
    {"missing bracket of a name list", {"#ShowObj(P"}, {"\")\"がない: 1 ShowObj(P"}},
    {"missing bracket of SetArea", {"#SetArea(1, 2, 3, 4"}, {"\")\"がない: 1 SetArea(1, 2, 3, 4"}},
    {"missing bracket of Play", {"#Play(x, 0, 1, x"}, {"\")\"がない: 1 Play(x, 0, 1, x"}},
    {"missing bracket of Zoom", {"#Zoom(2"}, {"\")\"がない: 1 Zoom(2"}},
    {"On-Change as the fourth line",
     {"#// b", "#x := 1", "#y := 1", "#On a Change"},
     {"不正な位置にあります: 4 On a Change"}},
    {"OnMouseup as the fourth line",
     {"#// b", "#x := 1", "#y := 1", "#OnMouseup"},
     {"不正な位置にあります: 4 OnMouseup"}},
    {"HideScript as the second line", {"#// b", "#HideScript"}, {"不正な位置にあります: 2 HideScript"}},
    {"text after Change", {"#On a Change now"}, {"無効な命令です: 1 On a Change now"}},
    {"text after Draw", {"#Draw now"}, {"無効な命令です: 1 Draw now"}},
    {"text after OverDraw:", {"#OverDraw: x"}, {"無効な命令です: 1 OverDraw: x"}},
    {"text after a bare Pause", {"#Pause now"}, {"無効な命令です: 1 Pause now"}},
    {"text after Pause(text)", {"#Pause(stop) now"}, {"無効な命令です: 1 Pause(stop) now"}},
    {"third argument of SetAreaSize",
     {"#SetAreaSize(400, 400, 1)"},
     {"引数が多すぎます: 1 SetAreaSize(400, 400, 1)"}},
    {"third argument of TrimColumns",
     {"#TrimColumns(1, 2, 3)"},
     {"引数が多すぎます: 1 TrimColumns(1, 2, 3)"}},
    {"fifth argument of Play", {"#Play(x, 0, 1, x, 2)"}, {"引数が多すぎます: 1 Play(x, 0, 1, x, 2)"}},
    {"Play of a point", {"#Play(P, 0, 1, x)"}, {"無効なパラメータです: 1 Play(P, 0, 1, x)"}},
    {"SetColor without its bracket", {"#SetColor(P, 255"}, {"無効なパラメータです: 1 SetColor(P, 255"}},
    {"SetStepSize of x", {"#SetStepSize(x, 1)"}, {"無効なパラメータです: 1 SetStepSize(x, 1)"}},
    {"ChangeStack without its bracket", {"#ChangeStack(1"}, {"無効なパラメータです: 1 ChangeStack(1"}},
    {"unknown block", {"#Call(nothing)"}, {"無効なスクリプト名です: 1 Call(nothing)"}},
    {"block names match exactly", {"#// Move", "#_move"}, {"無効なスクリプト名です: 2 _move"}},
    {"syntax error", {"#hello"}, {"文法エラー：: 1 hello"}},
    {"bad target", {"#Q.z := 1"}, {"無効な変数名です: 1 Q.z := 1"}},
    {"comment cut from the message's line", {"#// b", "#hello // there"}, {"文法エラー：: 2 hello // there"}},
};

TEST_F(MessagesTest, EveryMessageNamesItsLine) {
    // Each row compiles its own note, so any compiled blocks from the row before must be cleared
    // first.
    for (const Failure& f : kFailures) {
        ResetAll();
        ScriptsCompileResult result = Compile(Note(f.note));
        EXPECT_FALSE(result.ok) << f.name;
        // Stops the test here because the next line indexes the first failure; without this check
        // a row with no failure would read out of range.
        ASSERT_EQ(result.failures.size(), 1u) << f.name;
        EXPECT_EQ(result.failures[0].messages, QLines(f.messages)) << f.name;
        // A block with any error is left uncompiled rather than partly built.
        EXPECT_FALSE(Block(0).compiled) << f.name;
    }
}

TEST_F(MessagesTest, AllErrorsOfABlockComeOutTogether) {
    // Three blocks separated by empty lines. Block b has three errors, fine compiles, and c has an
    // unclosed Zoom bracket.
    ScriptsCompileResult result = Compile(
        Note({"#// b", "#a := 1+", "#Next", "#hello", "", "#// fine", "#Draw", "", "#// c", "#Zoom(2"}));
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0].block, 0);
    EXPECT_EQ(result.failures[0].name, QStringLiteral("b"));
    EXPECT_THAT(result.failures[0].messages,
                UnorderedElementsAre(Q("無効な式です: 2 a := 1+"), Q("For と Next が対応していない"),
                                     Q("文法エラー：: 4 hello")));
    // text() puts each message on its own line, so three messages give two newlines.
    EXPECT_EQ(result.failures[0].text().count(u'\n'), 2);
    // Failures list only failed blocks, so the second failure is block c at index 2, not the
    // compiled block 1.
    EXPECT_EQ(result.failures[1].block, 2);
    EXPECT_TRUE(Block(1).compiled);
    EXPECT_FALSE(Macro().allCompiled());
}

TEST_F(MessagesTest, OversizedBlocksAreRefusedWhole) {
    // tooLong is the header plus kMaxBlockEntries Draw lines, one line more than justFits, which
    // keeps only its first kMaxBlockEntries lines.
    NoteLines tooLong{u"#// long"};
    tooLong.insert(tooLong.end(), kMaxBlockEntries, u"#Draw");
    NoteLines justFits(tooLong.begin(), tooLong.begin() + kMaxBlockEntries);
    // The refusal names the last line of tooLong, 402.
    EXPECT_EQ(Messages(tooLong), QStringList{Q("スクリプトが長すぎます: 402 Draw")});
    EXPECT_FALSE(Block(0).compiled);
    // No entries are kept from a refused block, not even the ones that fit.
    EXPECT_EQ(Block(0).count(), 0);
    EXPECT_TRUE(Compile(justFits).ok);
    EXPECT_EQ(Block(0).count(), kMaxBlockEntries);

    NoteLines tooDeep(kMaxForNesting + 1, u"#For t := 1 to 2");
    tooDeep.insert(tooDeep.end(), kMaxForNesting + 1, u"#Next");
    EXPECT_EQ(Messages(tooDeep), QStringList{Q("For のネストが深すぎます: 11 For t := 1 to 2")});
    // The Messages call recompiled the macro, so block 0 is now the refused deep block and holds
    // no entries.
    EXPECT_EQ(Block(0).count(), 0);
}

} // namespace
} // namespace veltar::testing
