// Reading the blocks out of the note text: where blocks start and end, their
// names, the limit of 30 blocks, rebuilding, and the Alt listing.

#include "ScriptFixture.h"

#include "script/LineTypes.h"

namespace veltar::testing {
namespace {

class CompileScriptsTest : public ScriptTest {};

// The names of the compiled blocks in set order, to compare against a case's expected list.
QStringList Names() {
    QStringList names;
    for (int i = 0; i < Macro().count(); ++i) names << Macro().block[std::size_t(i)].name;
    return names;
}

// One note and what compiling it must produce: the block names and, for each block, how many
// source lines it keeps.
struct Collection {
    const char* name;
    std::vector<const char*> note;
    std::vector<const char*> blockNames;
    std::vector<int> sourceLineCounts;
};

// Each case gives the note lines, then the expected names and line counts. Lines without # end the
// run of script lines, and a block's name comes from its // comment or, lacking one, from its
// first line.
const Collection kCollections[] = {
    {"blocks between other lines",
     {"sticker text", "#// move", "#Draw", "", "#// turn", "#Draw", "plain"},
     {"move", "turn"},
     {2, 2}},
    {"a --- line ends a block", {"#// a", "#Draw", "#---", "#// b", "#Draw"}, {"a", "b"}, {2, 2}},
    {"a --- line after blanks", {"#// a", "# ---", "#// b"}, {"a", "b"}, {1, 1}},
    {"the first line is a statement too", {"#For t := 0 to 1 // move", "#Next"}, {"move"}, {2}},
    {"a name without comment", {"#Draw"}, {"Draw"}, {1}},
    {"hidden block", {"#HideScript // hidden"}, {"hidden"}, {1}},
    {"full-width blanks", {"#\xE3\x80\x80// 全角\xE3\x80\x80", "#Draw"}, {"全角"}, {2}},
    {"text without #", {"Draw the graph", "x := 1"}, {}, {}},
    {"unterminated last block", {"#// a", "#Draw"}, {"a"}, {2}},
    {"a --- line alone starts nothing", {"#---", "#---"}, {}, {}},
    {"empty note", {}, {}, {}},
};

TEST_F(CompileScriptsTest, BlocksAreRunsOfScriptLines) {
    for (const Collection& c : kCollections) {
        // The case name is streamed into each failure so that a broken case can be told apart
        // within the loop.
        EXPECT_TRUE(Compile(Note(c.note)).ok) << c.name;
        EXPECT_EQ(Names(), QLines(c.blockNames)) << c.name;
        for (std::size_t i = 0; i < c.sourceLineCounts.size(); ++i)
            EXPECT_EQ(Block(int(i)).TextType.size(), c.sourceLineCounts[i]) << c.name << " block " << i;
    }
}

TEST_F(CompileScriptsTest, SourceLinesAreStoredWithPlainBlanks) {
    // The full-width blank bytes in the second line must come back as a plain space in the stored
    // text, and the text after the colon lands in that line's msg.
    ASSERT_TRUE(Compile(Note({"#// a", "#Draw\xE3\x80\x80:"})).ok);
    EXPECT_EQ(Block(0).TextType, QLines({"#// a", "#Draw :"}));
    EXPECT_EQ(Block(0).lines[1].msg, QStringLiteral(":"));
}

TEST_F(CompileScriptsTest, ThirtyBlocksAreKept) {
    NoteLines note;
    // Builds one block more than kMaxBlocks, each followed by a blank line, so the last one should
    // be dropped.
    for (int i = 1; i <= kMaxBlocks + 1; ++i)
        note.insert(note.end(), {u"#// b" + QString::number(i).toStdU16String(), u""});
    EXPECT_TRUE(Compile(note).ok);
    EXPECT_EQ(Macro().count(), kMaxBlocks);
    EXPECT_EQ(Block(kMaxBlocks - 1).name, QStringLiteral("b30"));
    // The dropped block cannot be found by name either.
    EXPECT_FALSE(Macro().BlockIndexOfName(QStringLiteral("b31")));
}

TEST_F(CompileScriptsTest, CallsFindBlocksAnywhereInTheSet) {
    // A Call may name a later block and _first an earlier one; each parameter is the callee's
    // block index, here 1 and 0.
    ASSERT_TRUE(Compile(Note({"#// first", "#Call(last, 1)", "", "#// last", "#_first"})).ok);
    EXPECT_EQ(Block(0).lines[1].parameter, 1);
    EXPECT_EQ(Block(1).lines[1].parameter, 0);
    EXPECT_EQ(Macro().BlockIndexOfName(QStringLiteral("last")), 1);
    // Name lookup is case-sensitive.
    EXPECT_FALSE(Macro().BlockIndexOfName(QStringLiteral("Last")));
}

TEST_F(CompileScriptsTest, EachCompileRebuildsTheSet) {
    // The first compile sets the mouse-up flag and a change table, so the second compile must
    // clear both and leave the old second block empty.
    ASSERT_TRUE(Compile(Note({"#OnMouseup // a", "#On a Change", "", "#// b"})).ok);
    ASSERT_TRUE(Block(0).OnmouseupExec);
    ASSERT_TRUE(Compile(Note({"#// c"})).ok);
    EXPECT_EQ(Macro().count(), 1);
    EXPECT_EQ(Block(0).name, QStringLiteral("c"));
    EXPECT_FALSE(Block(0).OnmouseupExec);
    EXPECT_TRUE(Block(0).onparamtable.isEmpty());
    EXPECT_TRUE(Block(1).name.isEmpty());
    EXPECT_EQ(Block(1).count(), 0);
}

TEST_F(CompileScriptsTest, ListingShowsTheExpandedLinesWithTheirSource) {
    ScriptsCompileResult result = Compile(Note({"#// loop", "#For t := 1 to 2", "#Next"}));
    // The For loop expands into a counter pushed on the stack and a while loop; each listed line
    // ends with the source line it came from, here 0 to 2, with -1 on one step.
    EXPECT_EQ(result.listing, QLines({" // 0", "t := 1 // 1", "Push(int((2-(t))/(1))) // 1",
                                      "while PeepStack> -0.5 // 1", "t := (t)+(sign(PeepStack) * (1)) // 1",
                                      "ChangeStack(PeepStack -1) // -1", "Wend  // 2", "Pop() // 2"}));
}

TEST_F(CompileScriptsTest, InitEmptiesTheSet) {
    ASSERT_TRUE(Compile(Note({"#// a", "#Draw"})).ok);
    // init drops the blocks and their text, after which the set still reports every block as
    // compiled.
    Macro().init();
    EXPECT_EQ(Macro().count(), 0);
    EXPECT_TRUE(Block(0).TextType.isEmpty());
    EXPECT_FALSE(Block(0).compiled);
    EXPECT_TRUE(Macro().allCompiled());
}

} // namespace
} // namespace veltar::testing
