/*
 * Turns tag markup into the one-character control codes the typesetter reads, and provides the
 * brace helpers that the form expansions share. ReplaceMarkup works in a fixed order: "~f{", the
 * style tags, the colour tags with values, the remaining tags, and last "v{…}" and "upper{…}".
 * FlattenBraces, ClosingBrace and SplitInside work on the "{…}" forms before this conversion.
 */
#include "plot/labels/MemoForms.h"
#include "plot/labels/MemoLetter.h"

#include <QRegularExpression>

#include <vector>

namespace veltar::memo {
namespace {

struct TagCode {
    const char16_t* tag;
    QString code;
};

QString Code(char16_t c) {
    return QString(QChar(c));
}

// The code is followed by the six rrggbb characters as plain text, which is the layout the colour
// code expects.
QString Colour(const char* rgb) {
    return Code(kCodeColour) + QLatin1String(rgb);
}

// Tags in the order they are replaced: these, then the colour tags, then LaterTags().
const std::vector<TagCode>& EarlyTags() {
    // These tags are replaced case-insensitively, so "<b>" acts like "<B>".
    static const std::vector<TagCode> tags = {
        {u"<Normal>", Code(kCodeReset)},        {u"<B>", Code(kCodeBoldOn)},
        {u"</B>", Code(kCodeBoldOff)},          {u"<I>", Code(kCodeItalicOn)},
        {u"</I>", Code(kCodeItalicOff)},        {u"<U>", Code(kCodeUnderlineOn)},
        {u"</U>", Code(kCodeUnderlineOff)},     {u"<Under>", Code(kCodeUnderlineOn)},
        {u"</Under>", Code(kCodeUnderlineOff)},
    };
    return tags;
}

const std::vector<TagCode>& LaterTags() {
    // Every colour closing tag returns to the default colour, not to the colour before it. A
    // closing size tag gives the opposite step ("</S>" is larger), which undoes one step.
    // "</frac>" becomes the "}" that ends a fraction.
    static const std::vector<TagCode> tags = {
        {u"</Color>", Code(kCodeDefaultColour)},
        {u"<RED>", Colour("FF0000")},
        {u"<Blue>", Colour("0000FF")},
        {u"<Black>", Colour("000000")},
        {u"<Green>", Colour("00C000")},
        {u"<Purple>", Colour("D000D0")},
        {u"<Syan>", Colour("00C0C0")},
        {u"<Gray>", Colour("808080")},
        {u"</RED>", Code(kCodeDefaultColour)},
        {u"</Blue>", Code(kCodeDefaultColour)},
        {u"</Black>", Code(kCodeDefaultColour)},
        {u"</Green>", Code(kCodeDefaultColour)},
        {u"</Purple>", Code(kCodeDefaultColour)},
        {u"</Syan>", Code(kCodeDefaultColour)},
        {u"</Gray>", Code(kCodeDefaultColour)},
        {u"<L>", Code(kCodeLarger)},
        {u"</L>", Code(kCodeSmaller)},
        {u"<Large>", Code(kCodeLarger)},
        {u"</Large>", Code(kCodeSmaller)},
        {u"<S>", Code(kCodeSmaller)},
        {u"</S>", Code(kCodeLarger)},
        {u"<Small>", Code(kCodeSmaller)},
        {u"</Small>", Code(kCodeLarger)},
        {u"<SUB>", Code(kCodeSubscript)},
        {u"<SUP>", Code(kCodeSuperscript)},
        {u"</SUB>", Code(kCodeScriptEnd)},
        {u"</SUP>", Code(kCodeScriptEnd)},
        {u"<V>", Code(kCodeVectorOn)},
        {u"</V>", Code(kCodeVectorOff)},
        {u"<Vec>", Code(kCodeVectorOn)},
        {u"</Vec>", Code(kCodeVectorOff)},
        {u"<Upper>", Code(kCodeOverlineOn)},
        {u"</Upper>", Code(kCodeOverlineOff)},
        {u"<Symbol>", Code(kCodeSymbolOn)},
        {u"</Symbol>", Code(kCodeSymbolOff)},
        {u"<frac>", Code(kCodeFraction)},
        {u"</frac>", QStringLiteral("}")},
    };
    return tags;
}

void ReplaceTags(QString& s, const std::vector<TagCode>& tags) {
    // Each tag is replaced everywhere before the next tag in the list is tried.
    for (const TagCode& t : tags) s.replace(QString::fromUtf16(t.tag), t.code, Qt::CaseInsensitive);
}

// "<Color=#rrggbb>": the six characters are kept even when they are not
// hexadecimal (the typesetter then writes them as text).
void ReplaceColourTags(QString& s) {
    // ChangeMemoLetter has already collapsed runs of blanks to one, so removing a single space on
    // each side of "=" lets "<Color = #ff0000>" match the pattern.
    s.replace(QStringLiteral("color ="), QStringLiteral("color="), Qt::CaseInsensitive);
    s.replace(QStringLiteral("= #"), QStringLiteral("=#"), Qt::CaseInsensitive);
    static const QRegularExpression tag(QStringLiteral("<color=#([^>]{6})>"),
                                        QRegularExpression::CaseInsensitiveOption);
    s.replace(tag, Code(kCodeColour) + QStringLiteral("\\1"));
}

// `open` … the first "}" after it become the codes `start` … `end` (exact case).
void ReplaceBraceMarkup(QString& s, const QString& open, char16_t start, char16_t end) {
    // For example, "v{ab}" becomes the vector-on code, "ab", then the vector-off code. With no "}"
    // after an opener, that opener and any later ones stay as text.
    qsizetype at = s.indexOf(open);
    while (at >= 0) {
        const qsizetype close = s.indexOf(u'}', at + open.size());
        if (close < 0) return;
        // The closing code is written before the opener is replaced, because the replacement
        // shortens the string and close would then point at the wrong character.
        s[close] = QChar(end);
        s.replace(at, open.size(), Code(start));
        at = s.indexOf(open, at + 1);
    }
}

} // namespace

void ReplaceMarkup(QString& s) {
    // The "{" of "~f{" is consumed, so the fraction is ended by its own "}".
    s.replace(QStringLiteral("~f{"), Code(kCodeFraction));
    ReplaceTags(s, EarlyTags());
    ReplaceColourTags(s);
    ReplaceTags(s, LaterTags());
    ReplaceBraceMarkup(s, QStringLiteral("v{"), kCodeVectorOn, kCodeVectorOff);
    ReplaceBraceMarkup(s, QStringLiteral("upper{"), kCodeOverlineOn, kCodeOverlineOff);
}

// For example, "{x{y}}" becomes "{xy}" and "{a}{b}" stays as it is. A "{" counts as inner when
// depth is already 1 or more, and a "}" when depth is 2 or more. Depth never drops below 0.
void FlattenBraces(QString& s) {
    QString flat;
    flat.reserve(s.size());
    int depth = 0;
    const qsizetype last = s.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QChar c = s[i];
        const bool inner = (c == u'{' && depth >= 1) || (c == u'}' && depth >= 2);
        if (c == u'{') ++depth;
        if (c == u'}' && depth > 0) --depth;
        if (!inner || i == 0 || i == last) flat += c;
    }
    s = flat;
}

// Depth starts at 0 and s[open] is expected to be the "{" itself; otherwise an early "}" makes
// depth negative and s.size() is returned.
qsizetype ClosingBrace(const QString& s, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (s[i] == u'{') ++depth;
        if (s[i] == u'}' && --depth == 0) return i;
    }
    return s.size();
}

FormInside SplitInside(const QString& inside) {
    FormInside form;
    // The last bar splits, so "a|b|3" gives expression "a|b" and 3 digits. digitText is kept
    // unparsed so ExpandEquationForms can copy it; " 4 " parses as 4, while "-2" or "x" leave 5.
    const qsizetype bar = inside.lastIndexOf(u'|');
    form.expression = bar < 0 ? inside : inside.left(bar);
    if (bar < 0) return form;
    form.hasDigits = true;
    form.digitText = inside.mid(bar + 1);
    bool ok = false;
    const int n = form.digitText.trimmed().toInt(&ok);
    if (ok && n >= 0) form.digits = n;
    return form;
}

} // namespace veltar::memo
