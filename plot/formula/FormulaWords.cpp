/*
 * Maps a token code to the text and style a formula shows for it. The checks run in order, and the
 * first match wins: codes outside 1..kTokenCount come back as the raw character, then the Japanese
 * word table, then the Symbol-font table converted to Unicode, then a few special tokens, then
 * binary operators, then the token's own name in italic or upright. Both tables are searched
 * linearly.
 */
#include "plot/formula/FormulaWords.h"

#include "engine/compiler/Tokens.h"
#include "plot/labels/SymbolFont.h"

namespace veltar {
namespace {

struct JapaneseName {
    char16_t token;
    const char16_t* word;
};

constexpr JapaneseName kJapaneseNames[] = {
    {tk::Ccentr, u"外心"}, {tk::Crad, u"外径"},      {tk::Icentr, u"内心"}, {tk::Irad, u"内径"},
    {tk::Hcentr, u"垂心"}, {tk::Gcentr, u"重心"},    {tk::Intr, u"交点"},   {tk::Rot, u"回転"},
    {tk::Mid, u"分点"},    {tk::Ptan, u"接点"},      {tk::Perp, u"垂足"},   {tk::PerpL, u"垂長"},
    {tk::Ecentr, u"傍心"}, {tk::Polygon, u"多角形"}, {tk::AreaS, u"面積"},
};

// Signs the Symbol font shows for a Latin letter or an upper code point.
struct SymbolSign {
    char16_t token;
    char16_t symbolCode;
    TextStyle style;
};

// symbolCode is a Symbol-font code converted by SymbolToUnicode. Minus and UnaryMinus show the
// same sign, but only binary minus gets operator spacing.
constexpr SymbolSign kSymbolSigns[] = {
    {tk::Pi, u'p', TextStyle::Upright},         {tk::Theta, u'q', TextStyle::Italic},
    {tk::LessEq, 0xA3, TextStyle::Operator},    {tk::GreaterEq, 0xB3, TextStyle::Operator},
    {tk::NotEqual, 0xB9, TextStyle::Operator},  {tk::Gamma, u'G', TextStyle::Upright},
    {tk::Beta, u'B', TextStyle::Upright},       {tk::Minus, u'-', TextStyle::Operator},
    {tk::UnaryMinus, u'-', TextStyle::Upright},
};

QString NameOf(char16_t token) {
    const std::u16string_view name = TokenName(token);
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

// Points are always italic; other operands only when their name is a single character.
bool IsItalicName(char16_t token) {
    const TokenClasses& c = Classes();
    if (c.points.test(token)) return true;
    return c.operands.test(token) && TokenName(token).size() == 1;
}

} // namespace

DisplayWord WordOfToken(char16_t token) {
    // 0 and codes beyond the token range are not tokens, so the character itself is shown as raw
    // text.
    if (token == 0 || token > kTokenCount) return {QString(QChar(token)), TextStyle::Raw};
    for (const JapaneseName& n : kJapaneseNames)
        if (n.token == token) return {QString::fromUtf16(n.word), TextStyle::Japanese};
    for (const SymbolSign& s : kSymbolSigns)
        if (s.token == token) return {QString(QChar(SymbolToUnicode(s.symbolCode))), s.style};
    switch (token) {
    case tk::SZERO:
        // SZERO shows as empty text.
        return {QString(), TextStyle::Upright};
    case tk::Prime:
        return {QStringLiteral("′"), TextStyle::Upright};
    case tk::DoublePrime:
        return {QStringLiteral("″"), TextStyle::Upright};
    default:
        break;
    }
    // Checked after the tables, so operators listed there (≤, ≥, ≠, −) keep their table entries.
    if (Classes().binary.test(token)) return {NameOf(token), TextStyle::Operator};
    return {NameOf(token), IsItalicName(token) ? TextStyle::Italic : TextStyle::Upright};
}

} // namespace veltar
