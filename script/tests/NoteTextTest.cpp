// Splitting the note text into sticker texts and the script part.

#include "ScriptFixture.h"

#include "script/NoteText.h"

namespace veltar::testing {
namespace {

// One row: the note lines, the stickers expected from it (each a list of lines), and the script
// lines expected after them.
struct Split {
    const char* name;
    std::vector<const char*> note;
    std::vector<std::vector<const char*>> stickers;
    std::vector<const char*> script;
};

// A separator starts with at least eight tildes; text after them is allowed, while seven tildes
// stay text. A piece with no lines makes no sticker, but a single empty line does, as in {""}. The
// script part starts at the first line with '#' in its first column and keeps everything after it
// unchanged, separators included.
const Split kSplits[] = {
    {"one sticker", {"hello", "world"}, {{"hello", "world"}}, {}},
    {"separator line", {"a", "~~~~~~~~", "b"}, {{"a"}, {"b"}}, {}},
    {"longer separator line", {"a", "~~~~~~~~~~ x", "b"}, {{"a"}, {"b"}}, {}},
    {"seven tildes are text", {"a", "~~~~~~~", "b"}, {{"a", "~~~~~~~", "b"}}, {}},
    {"empty lines stay in the sticker", {"a", "", "", "b"}, {{"a", "", "", "b"}}, {}},
    {"empty pieces are no stickers", {"~~~~~~~~", "a", "~~~~~~~~", "~~~~~~~~", ""}, {{"a"}, {""}}, {}},
    {"script part from the first # line",
     {"a", "#// s", "#Draw", "", "~~~~~~~~", "x"},
     {{"a"}},
     {"#// s", "#Draw", "", "~~~~~~~~", "x"}},
    {"a sticker line with a blank before #", {" #not script", "#// s"}, {{" #not script"}}, {"#// s"}},
    {"no sticker part", {"#// s"}, {}, {"#// s"}},
    {"empty note", {}, {}, {}},
};

TEST(NoteText, SplitsIntoStickersAndScripts) {
    for (const Split& s : kSplits) {
        NoteTextParts parts = SplitNoteText(Note(s.note));
        // Sizes are asserted before the loop indexes parts.stickers by the expected count.
        ASSERT_EQ(parts.stickers.size(), s.stickers.size()) << s.name;
        for (std::size_t i = 0; i < s.stickers.size(); ++i)
            EXPECT_EQ(parts.stickers[i], Note(s.stickers[i])) << s.name << " sticker " << i;
        EXPECT_EQ(parts.scriptLines, Note(s.script)) << s.name;
    }
}

TEST(NoteText, KeepsTwentyStickers) {
    NoteLines note;
    // Writes kMaxStickers + 1 stickers s1, s2, and so on, each closed by a separator.
    for (int i = 1; i <= kMaxStickers + 1; ++i)
        note.insert(note.end(), {u"s" + QString::number(i).toStdU16String(), u"~~~~~~~~"});
    NoteTextParts parts = SplitNoteText(note);
    // Only the first kMaxStickers stickers are kept. Since the last one kept is s20, the extra
    // sticker s21 is the one dropped.
    ASSERT_EQ(int(parts.stickers.size()), kMaxStickers);
    EXPECT_EQ(parts.stickers.back(), NoteLines{u"s20"});
}

} // namespace
} // namespace veltar::testing
