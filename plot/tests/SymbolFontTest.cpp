// Text written for the Symbol font maps to the Unicode characters it shows.

#include "plot/labels/SymbolFont.h"

#include <gtest/gtest.h>

namespace veltar::testing {
namespace {

struct SymbolRow {
    const char* name;
    char16_t written;
    char16_t shown;
};

// Letters map to Greek, and the byte codes from 0xA0 upward map to mathematical signs. Characters
// with no mapping pass through unchanged: digits, brackets, the blank, 0xF0, control code 9 and
// characters already outside the Symbol range.
TEST(SymbolFont, LettersAndSignsMapToUnicode) {
    const SymbolRow rows[] = {
        {"alpha", u'a', u'α'},           {"pi", u'p', u'π'},
        {"theta", u'q', u'θ'},           {"phi", u'f', u'φ'},
        {"phi symbol", u'j', u'ϕ'},      {"omega", u'w', u'ω'},
        {"Delta", u'D', u'Δ'},           {"Sigma", u'S', u'Σ'},
        {"Omega", u'W', u'Ω'},           {"final sigma", u'V', u'ς'},
        {"minus", u'-', u'−'},           {"for all", u'"', u'∀'},
        {"less or equal", 0xA3, u'≤'},   {"greater or equal", 0xB3, u'≥'},
        {"not equal", 0xB9, u'≠'},       {"infinity", 0xA5, u'∞'},
        {"times", 0xB4, u'×'},           {"radical", 0xD6, u'√'},
        {"summation", 0xE5, u'∑'},       {"product", 0xD5, u'∏'},
        {"integral", 0xF2, u'∫'},        {"integral top", 0xF3, u'⌠'},
        {"integral bottom", 0xF5, u'⌡'}, {"right arrow", 0xAE, u'→'},
        {"digit", u'7', u'7'},           {"parenthesis", u'(', u'('},
        {"blank", u' ', u' '},           {"no glyph", 0xF0, 0xF0},
        {"control code", 9, 9},          {"Japanese", u'国', u'国'},
        {"Greek already", u'β', u'β'},
    };
    for (const SymbolRow& row : rows) EXPECT_EQ(SymbolToUnicode(row.written), row.shown) << row.name;
}

TEST(SymbolFont, TextIsMappedCharacterByCharacter) {
    // SymbolText applies SymbolToUnicode to each character, so digits and + and = stay as they
    // are. An empty string yields an empty string.
    EXPECT_EQ(SymbolText(QStringLiteral("a+b=2p")), QStringLiteral("α+β=2π"));
    EXPECT_EQ(SymbolText(QString()), QString());
}

} // namespace
} // namespace veltar::testing
