// Malformed and oversized note texts compile without a crash, and what they
// leave in the script set is still safe to run: every jump stays inside its
// block and every result agrees with the blocks' flags.

#include "ScriptFixture.h"

#include "script/LineTypes.h"

namespace veltar::testing {
namespace {

// Fixture whose check states what any compile result must leave behind, however broken the note
// text was.
class HostileInputTest : public ScriptTest {
protected:
    // The invariants the runtime relies on.
    static void ExpectSafeSet(const ScriptsCompileResult& result, const std::string& name) {
        // A successful result must agree with every block being compiled, and a failed one with at
        // least one block not compiled.
        EXPECT_EQ(result.ok, Macro().allCompiled()) << name;
        EXPECT_LE(Macro().count(), kMaxBlocks) << name;
        for (int b = 0; b < Macro().count(); ++b) {
            const TMacroCommandsub& block = Block(b);
            EXPECT_LE(block.count(), kMaxBlockEntries) << name;
            for (const Tlineset& line : block.lines) {
                // -1 is allowed because generated entries, such as a For loop's ChangeStack, carry
                // no source line.
                EXPECT_GE(line.sourceLine, -1) << name;
                EXPECT_LT(line.sourceLine, block.TextType.size()) << name;
                if (line.Stype == lt::While || line.Stype == lt::Wend || line.Stype == lt::If ||
                    line.Stype == lt::Else) {
                    EXPECT_GE(line.parameter, -1) << name;
                    EXPECT_LE(line.parameter, block.count()) << name;
                }
                if (line.Stype == lt::Call || line.Stype == lt::Sub) {
                    // Call and Sub hold a block index; only its upper bound is checked.
                    EXPECT_LT(line.parameter, Macro().count()) << name;
                }
            }
        }
    }
};

// Unbalanced brackets, empty or missing arguments, keywords with no operands, closers with no
// opener, doubled keywords, non-ASCII input and stray text after a keyword.
const char* const kMalformedLines[] = {
    "#",
    "#(",
    "#)",
    "#((((((",
    "#))))))",
    "#:=",
    "#:= :=",
    "# := 1",
    "#Call(",
    "#Call()",
    "#Call(,,,,,,)",
    "#_",
    "#_(",
    "#_()",
    "#Inc(",
    "#Inc()",
    "#Inc(,)",
    "#Dec(a,",
    "#Pop(",
    "#Push(",
    "#Push()",
    "#ChangeStack(",
    "#SetArea(",
    "#SetArea()",
    "#SetArea(,,,,)",
    "#SetColor(",
    "#SetColor(,)",
    "#SetStepSize(",
    "#Play(",
    "#Play()",
    "#PlaySync(,,,,,)",
    "#Pause(",
    "#Pause()",
    "#Pause((()",
    "#Zoom(",
    "#Zoom()",
    "#ClrAImg(",
    "#ShowObj()",
    "#ShowObj(,,,)",
    "#On Change",
    "#On  Change",
    "#On , Change",
    "#If Then",
    "#If Then Else",
    "#If a Then Else",
    "#If a Then Else Else",
    "#For  to ",
    "#For := to ",
    "#For t := 1 to 2 Step",
    "#While",
    "#Wend",
    "#Else",
    "#Endif",
    "#Next",
    "#P( := 1",
    "#P(1,2,3) := 1",
    "#Cells() := 1",
    "#a_ := 1",
    "#_a_(b",
    "#ClrCells(,,,,,)",
    "#SetCenterPos((,)",
    "#\xF0\x9F\x98\x80 := 1",
    "#Pause(\xF0\x9F\x98\x80)",
    "#HideScript HideScript",
    "#--- more",
    "#// // //",
};

TEST_F(HostileInputTest, MalformedLinesCompileWithoutCrash) {
    for (const char* line : kMalformedLines) {
        ResetAll();
        // Each line is compiled twice, inside a named block before a Draw and as the whole note,
        // with a reset before each compile.
        ExpectSafeSet(Compile({u"#// b", U(line), u"#Draw"}), line);
        ResetAll();
        ExpectSafeSet(Compile({U(line)}), std::string("alone: ") + line);
    }
}

TEST_F(HostileInputTest, StructuresLeftOpenOrCrossed) {
    // Crossed nesting, closers before their openers, a For with no Next, and a For opened inside a
    // one-line If and closed on the next line.
    const std::vector<std::vector<const char*>> notes = {
        {"#For t := 1 to 3", "#While a", "#Next", "#Wend"},
        {"#If a Then", "#While b", "#Endif", "#Wend"},
        {"#Wend", "#Wend", "#While a"},
        {"#Else", "#Else", "#Endif", "#If a Then"},
        {"#For t := 1 to 2", "#For s := 1 to 2", "#Next"},
        {"#If a Then For t := 1 to 2", "#Next"},
    };
    for (const auto& lines : notes)
        ExpectSafeSet(Compile(Note(lines)), QLines(lines).join(u" | ").toStdString());
}

TEST_F(HostileInputTest, VeryLongLines) {
    // A 200000-term sum tests a long flat expression.
    QString sum = QStringLiteral("#a := 1") + QStringLiteral("+1").repeated(200000);
    ExpectSafeSet(Compile({sum.toStdU16String()}), "long sum");
    QString brackets = QStringLiteral("#a := ") + QStringLiteral("(").repeated(50000) + u'1' +
                       QStringLiteral(")").repeated(50000);
    ExpectSafeSet(Compile({brackets.toStdU16String()}), "deep brackets");
    // 50000 nested brackets must leave the block marked not compiled.
    EXPECT_FALSE(Block(0).compiled);
    QString nestedIfs =
        QStringLiteral("#") + QStringLiteral("If a Then ").repeated(20000) + QStringLiteral("Draw");
    ExpectSafeSet(Compile({nestedIfs.toStdU16String()}), "nested one-line Ifs");
    // 20000 nested one-line Ifs must leave the block with no lines at all.
    EXPECT_EQ(Block(0).count(), 0);
    QString name = QStringLiteral("#// ") + QStringLiteral("n").repeated(100000);
    // A 100000-character block name and a call shorthand using that same name.
    ExpectSafeSet(Compile({name.toStdU16String(), (QStringLiteral("#_") + name.mid(4)).toStdU16String()}),
                  "long name");
    // The call finds its block, so the block is compiled.
    EXPECT_TRUE(Block(0).compiled);
    QString pause = QStringLiteral("#Pause(") + QStringLiteral("x").repeated(100000) + u')';
    ExpectSafeSet(Compile({pause.toStdU16String()}), "long pause text");
}

TEST_F(HostileInputTest, ManyLinesAndBlocks) {
    NoteLines longBlock{u"#// long"};
    // 100000 For lines, each of which expands to several entries.
    longBlock.insert(longBlock.end(), 100000, u"#For t := 1 to 2");
    ExpectSafeSet(Compile(longBlock), "many For lines");
    // The block must end up empty.
    EXPECT_EQ(Block(0).count(), 0);

    NoteLines manyBlocks;
    // Each empty line ends a block, so this note asks for 20000 blocks.
    for (int i = 0; i < 20000; ++i) manyBlocks.insert(manyBlocks.end(), {u"#Draw", u""});
    ExpectSafeSet(Compile(manyBlocks), "many blocks");
    // The block count stops at the cap.
    EXPECT_EQ(Macro().count(), kMaxBlocks);

    NoteLines deepWhile{u"#// deep"};
    // 200 Whiles nested inside one another, closed by 200 Wends.
    deepWhile.insert(deepWhile.end(), 200, u"#While a");
    deepWhile.insert(deepWhile.end(), 200, u"#Wend");
    ExpectSafeSet(Compile(deepWhile), "deep While");
    ASSERT_TRUE(Block(0).compiled);
    EXPECT_EQ(Block(0).lines[1].parameter, 400);
    EXPECT_EQ(Block(0).lines[400].parameter, 0);
}

} // namespace
} // namespace veltar::testing
