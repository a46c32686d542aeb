// The sticker texts of the note text: separators, the script part, the limit.
#include "document/StickerTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace veltar {
namespace {

TEST(StickerTexts, SeparatorsSplitTheStickersAndTheFirstScriptLineEndsThem) {
    // Both a run of eight tildes and one of ten split the stickers. The block holding only "  " is
    // dropped, the "#main" line ends the third sticker and belongs to none, and the script part
    // runs from "#main" to the end, later separators included.
    const TextLines note{u"a = !{a}", u"",      u"~~~~~~~~", u"second",   u"~~~~~~~~~~", u"  ",
                         u"~~~~~~~~", u"third", u"#main",    u"~~~~~~~~", u"Draw"};
    const std::vector<TextLines> blocks = StickerBlocks(note);
    ASSERT_EQ(blocks.size(), 3u) << "a block of blanks is no sticker";
    EXPECT_EQ(blocks[0], (TextLines{u"a = !{a}", u""}));
    EXPECT_EQ(blocks[1], TextLines{u"second"});
    EXPECT_EQ(blocks[2], TextLines{u"third"});
    EXPECT_EQ(ScriptPart(note), (TextLines{u"#main", u"~~~~~~~~", u"Draw"}));
}

TEST(StickerTexts, AtMostTwentyStickers) {
    TextLines note;
    for (int i = 1; i <= 25; ++i) {
        // The i-th sticker is "s" followed by the letter 'A' + i, so the names run from "sB" to
        // "sZ". The twentieth, i = 20, is "sU".
        note.push_back(u"s" + std::u16string(1, char16_t(u'A' + i)));
        note.push_back(u"~~~~~~~~");
    }
    const std::vector<TextLines> blocks = StickerBlocks(note);
    ASSERT_EQ(int(blocks.size()), kMaxStickers);
    EXPECT_EQ(blocks.back(), TextLines{u"sU"});
    // An empty note gives no stickers, and a note with no script line gives an empty script part.
    EXPECT_TRUE(StickerBlocks({}).empty());
    EXPECT_TRUE(ScriptPart({u"only", u"stickers"}).empty());
}

} // namespace
} // namespace veltar
