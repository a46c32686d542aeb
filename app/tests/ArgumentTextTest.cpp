// The command line's text: UTF-8 arguments as engine text and messages back.
#include "app/ArgumentText.h"
#include "app/SweepArgument.h"

#include <gtest/gtest.h>

#include <string>

namespace veltar {
namespace {

// One row: a name shown on failure, the UTF-8 argument, and the engine text it must become.
struct TextRow {
    const char* name;
    std::string utf8;
    std::u16string engine;
};

// θ becomes the engine's @, and a character beyond the basic plane becomes a surrogate pair. Each
// byte of a rejected sequence becomes one U+FFFD: two for the overlong pair, three for the encoded
// surrogate, four beyond U+10FFFF, and two after the x for the cut-short sequence.
TEST(ArgumentText, DecodesUtf8WithThetaAsTheEngineName) {
    for (const TextRow& row : {
             TextRow{"Ascii", "a x^2+1", u"a x^2+1"},
             TextRow{"Theta", "sin θ", u"sin @"},
             TextRow{"Japanese", "外心", u"外心"},
             TextRow{"BeyondTheBasicPlane", "\xF0\x9D\x91\xA5", u"\U0001D465"},
             TextRow{"LoneContinuation",
                     "a\x80"
                     "b",
                     u"a\uFFFDb"},
             TextRow{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
             TextRow{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
             TextRow{"CutShort", "x\xE5\xA4", u"x\uFFFD\uFFFD"},
             TextRow{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
         }) {
        EXPECT_EQ(EngineText(row.utf8), row.engine) << row.name;
    }
}

TEST(ArgumentText, EncodesMessagesAsUtf8) {
    EXPECT_EQ(TerminalText(u"\")\"が足りません"), "\")\"が足りません");
    EXPECT_EQ(TerminalText(u"\U0001D465 = 1"), "\xF0\x9D\x91\xA5 = 1");
    // A lone high surrogate is written as the UTF-8 of U+FFFD, and the text after it is kept.
    EXPECT_EQ(TerminalText(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD"
                                                                        "a");
}

// frames is checked only for the valid cases.
struct SweepCase {
    const char* text;
    bool valid;
    int frames;
};

// Frame counts include both ends: 0 to 1 by 0.1 gives 11, 0 to 6.28 by 0.01 gives 629, 1 down to 0
// by -0.5 gives 3 (1, 0.5, 0), and FROM equal to TO gives 1.
TEST(SweepArgument, ParsesNameRangeAndStep) {
    for (const SweepCase& c :
         {SweepCase{"a=0:1:0.1", true, 11}, SweepCase{"θ=0:6.28:0.01", true, 629},
          SweepCase{"@=1:0:-0.5", true, 3}, SweepCase{"k=2:2:1", true, 1}, SweepCase{"a=0:1:-0.1", false, 0},
          SweepCase{"a=0:1:0", false, 0}, SweepCase{"x=0:1:0.1", false, 0}, SweepCase{"a=0:1", false, 0},
          SweepCase{"a=0:1:0.1:2", false, 0}, SweepCase{"=0:1:0.1", false, 0},
          SweepCase{"ab=0:1:0.1", false, 0}, SweepCase{"a=0:z:1", false, 0},
          SweepCase{"a=0:1e9:1e-3", false, 0}}) {
        const auto sweep = ParseSweep(c.text);
        EXPECT_EQ(sweep.has_value(), c.valid) << c.text;
        if (sweep) {
            EXPECT_EQ(SweepFrameCount(*sweep), c.frames) << c.text;
        }
    }
}

} // namespace
} // namespace veltar
