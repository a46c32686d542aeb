// The note window's logic without widgets: the sticker page tidied and split,
// the pages joined into the note text, the script page made from the
// compiled blocks, and the texts the insertion menu inserts.
#include "ui/note/NotePages.h"
#include "script/CompileScripts.h"
#include "script/Macro.h"
#include "script/NoteText.h"
#include "ui/note/ScriptTemplates.h"

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Checks the note window's text logic without any widgets: how the sticker page is tidied, how the
// sticker and script pages are joined into one note text and split back, how the script page is
// rebuilt from compiled macro blocks, and which text each insertion-menu caption inserts. L and T
// build a QStringList and a TextLines from UTF-8 literals. The tidy and insert checks walk tables
// of cases and tag each failure with the case's name or caption. Tests that touch compiled blocks
// reset the global Macro before and after, because CompileScripts fills it.
QStringList L(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* line : lines) out << QString::fromUtf8(line);
    return out;
}

// TextLines holds UTF-16 strings, so each literal passes through QString to reach std::u16string.
TextLines T(std::initializer_list<const char*> lines) {
    TextLines out;
    for (const char* line : lines) out.push_back(QString::fromUtf8(line).toStdU16String());
    return out;
}

// One case pairs the lines as typed with the lines expected after tidying; name labels a failure.
struct TidyCase {
    const char* name;
    QStringList typed;
    QStringList tidy;
};

TEST(NotePages, TheStickerPageIsTidied) {
    // The cases depend on how many empty lines run together. One empty line is kept, two become
    // the "~~~~~~~~" separator, three leave one empty line after the separator, and four make a
    // single separator. Repeated separators merge, and trailing empty or separator lines are
    // dropped, even when text follows the tildes.
    const TidyCase cases[] = {
        {"one empty line keeps one sticker", L({"a", "", "b"}), L({"a", "", "b"})},
        {"two empty lines separate two stickers", L({"a", "", "", "b"}), L({"a", "~~~~~~~~", "b"})},
        {"three empty lines leave one in the second sticker", L({"a", "", "", "", "b"}),
         L({"a", "~~~~~~~~", "", "b"})},
        {"four empty lines are one separator", L({"a", "", "", "", "", "b"}), L({"a", "~~~~~~~~", "b"})},
        {"two separators become one", L({"a", "~~~~~~~~", "~~~~~~~~", "b"}), L({"a", "~~~~~~~~", "b"})},
        {"a separator then two empty lines", L({"a", "~~~~~~~~", "", "", "b"}), L({"a", "~~~~~~~~", "b"})},
        {"trailing empty and separator lines go", L({"a", "", "~~~~~~~~ end", "", ""}), L({"a"})},
        {"an empty page stays empty", L({"", ""}), QStringList()},
    };
    for (const TidyCase& c : cases) EXPECT_EQ(TidyStickerPage(c.typed), c.tidy) << c.name;
}

TEST(NotePages, TwoEmptyLinesMakeTwoStickersAndOneKeepsOne) {
    // Round trip: a single empty line stays inside one sticker, which keeps all three lines.
    const NoteTextParts one = SplitNoteText(JoinNoteText(TidyStickerPage(L({"a", "", "b"})), {}));
    ASSERT_EQ(one.stickers.size(), 1u);
    EXPECT_EQ(one.stickers[0].size(), 3u);
    const NoteTextParts two = SplitNoteText(JoinNoteText(TidyStickerPage(L({"a", "", "", "b"})), {}));
    EXPECT_EQ(two.stickers.size(), 2u);
}

TEST(NotePages, JoiningKeepsStickerLinesOutOfTheScripts) {
    const TextLines joined =
        JoinNoteText(L({"#1 in the list", "value {a}"}), L({"move", "a := a+1", "", "#stop", "   ", "Draw"}));
    // In the joined text, the sticker line that starts with # gets a leading space, and script
    // lines gain a # prefix. The exceptions are "#stop", which is kept as it is, and the empty and
    // blank lines, which pass through unchanged.
    EXPECT_EQ(joined, T({" #1 in the list", "value {a}", "#move", "#a := a+1", "", "#stop", "   ", "#Draw"}));
    const NoteTextParts parts = SplitNoteText(joined);
    ASSERT_EQ(parts.stickers.size(), 1u);
    // Splitting keeps the added leading space on the sticker line, and the script part starts at
    // the first #-line.
    EXPECT_EQ(parts.stickers[0].front(), u" #1 in the list");
    EXPECT_EQ(parts.scriptLines.front(), u"#move");
}

class NotePagesWithScripts : public ::testing::Test {
protected:
    // Macro is global and is filled by CompileScripts, so it is cleared on both sides of each
    // test.
    void SetUp() override { Macro().init(); }
    void TearDown() override { Macro().init(); }
};

TEST_F(NotePagesWithScripts, PagesShowTheNoteTextAndTheCompiledBlocks) {
    const TextLines note =
        T({"first", "~~~~~~~~", "second", "more", "#// up", "#Inc(a)", "", "#Draw // down", "#Dec(a)"});
    // The sticker page shows only the lines before the first #-prefixed line, separator included.
    EXPECT_EQ(StickerPageLines(note), L({"first", "~~~~~~~~", "second", "more"}));
    ASSERT_TRUE(CompileScripts(note).ok);
    // The script page drops the # prefix and keeps the blank line and the trailing // comment as
    // written.
    EXPECT_EQ(ScriptPageLines(Macro()), L({"// up", "Inc(a)", "", "Draw // down", "Dec(a)"}));
    // What the pages show is joined back into the same note text.
    EXPECT_EQ(JoinNoteText(StickerPageLines(note), ScriptPageLines(Macro())), note);
}

struct InsertCase {
    const char* caption;
    const char* inserted;
};

TEST(ScriptTemplates, EntriesInsertTheirScriptLines) {
    // Placeholders in angle brackets become blanks. Block entries put an empty line between their
    // opening and closing words. The leading & of "&Draw" is dropped.
    const InsertCase cases[] = {
        {"<要素> := <式>", " := "},
        {"If then / endif", "If  then  \n\nendif"},
        {"If then / else / endif", "If  then  \n\nelse \n\nendif"},
        {"If then", "If  then "},
        {"For / next", "For   :=   to    step \n\nnext"},
        {"While / wend", "While \n\nwend"},
        {"// <注釈文>", "// "},
        {"Settime(<ミリ秒>) / wait", "Settime( ) \n\nwait"},
        {"Inc(<要素>,<式>)", "Inc( , )"},
        {"mousePos : マウスの位置 (点)", "mousePos "},
        {"&Draw", "Draw"},
    };
    for (const InsertCase& c : cases)
        EXPECT_EQ(InsertedText(QString::fromUtf8(c.caption)), QString::fromUtf8(c.inserted)) << c.caption;
}

TEST(ScriptTemplates, CaptionsAreMadeFromTheirTemplates) {
    // Each * in the template is replaced, in order, by the next name wrapped in angle brackets.
    EXPECT_EQ(TemplateCaption(QStringLiteral("* := *"), {QStringLiteral("要素"), QStringLiteral("式")}),
              QStringLiteral("<要素> := <式>"));
    // Every group and entry is scanned, so the checks do not depend on where the entries sit in
    // the menu.
    bool foundAssignment = false, foundCalculator = false, foundAxes = false;
    for (const ScriptTemplateGroup& group : ScriptTemplateGroups())
        for (const ScriptTemplate& entry : group.entries) {
            foundAssignment |=
                group.title == QStringLiteral("代入文") && entry.caption == QStringLiteral("<要素> := <式>");
            foundCalculator |= entry.opensCalculator && entry.caption == QStringLiteral("[関数電卓]");
            foundAxes |=
                entry.caption == QStringLiteral("ShowAxes") && entry.submenu == QStringLiteral("目盛/軸表示");
        }
    EXPECT_TRUE(foundAssignment);
    EXPECT_TRUE(foundCalculator);
    EXPECT_TRUE(foundAxes);
}

} // namespace
} // namespace veltar
