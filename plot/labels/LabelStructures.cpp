/*
 * Lays out the structured parts of a caption line for LineSetter: formula groups, scripts,
 * fractions, and the arrows and overlines over text. Scripts and fraction parts are set by a
 * recursive call to DrawLabelLinesub through nested(), which converts the inner extents to be
 * relative to the inner baseline. Each method changes the shared state in the same way: it may
 * change font_.height for the inner text and restore it, it widens lineTop_/lineBottom_ (absolute
 * y positions, the top being the smaller), and it moves posx_ past what it set. Extents are
 * widened whether or not draw_ is set, so measuring and drawing give the same box.
 */
#include "engine/compiler/Compiler.h"
#include "engine/values/Numeric.h"
#include "plot/labels/LabelFormula.h"
#include "plot/labels/LabelSetter.h"
#include "plot/labels/MemoLetter.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cstdlib>

namespace veltar::label {
namespace {

// Scripts are set at 0.64 of the current height, so 30 becomes 19; the raise and drop are
// fractions of baseHeight_, the base-line text height, not of the script's own height.
constexpr double kScriptSize = 0.64;
constexpr double kSuperscriptRaise = 0.4;
constexpr double kSubscriptDrop = 0.1;
// Fraction parts are measured at the first factor and drawn at the second.
constexpr double kFractionMeasureSize = 0.96;
constexpr double kFractionDrawSize = 0.92;

// The formula text of a group: braces, bars and control codes removed.
QString FormulaText(const QString& group) {
    // Code units below 32 (the control codes) are dropped together with braces and bars, so
    // "{x|2}" gives "x2".
    QString text;
    for (QChar c : group)
        if (c.unicode() >= 32 && c != u'{' && c != u'}' && c != u'|') text += c;
    return text;
}

// Numerator and denominator: split at the one "|" when there is exactly one,
// otherwise at the first "/"; only outside inner groups.
std::pair<QString, QString> SplitFraction(const QString& inside) {
    // "a|b/c" has one bar and splits into "a" and "b/c"; "a/b/c" splits at the first slash into
    // "a" and "b/c". A "{" or a fraction code deepens and "}" closes, so separators inside inner
    // groups are skipped; with no separator at depth 0 everything is numerator and the denominator
    // is empty.
    const QChar separator = inside.count(u'|') == 1 ? u'|' : u'/';
    int depth = 0;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside[i];
        if (c == u'{' || c.unicode() == kCodeFraction)
            ++depth;
        else if (c == u'}')
            --depth;
        else if (c == separator && depth == 0)
            return {inside.left(i), inside.mid(i + 1)};
    }
    return {inside, QString()};
}

} // namespace

// Depth starts at 1 because the opener lies just before `from`: for "{a{b}c}" with from 1, the
// inner "{" raises depth to 2, its "}" lowers it to 1, and the "}" at index 6 is returned.
qsizetype MatchingClose(const QString& text, qsizetype from, const QString& opens, QChar close) {
    int depth = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (opens.contains(text[i]))
            ++depth;
        else if (text[i] == close && --depth == 0)
            return i;
    }
    return text.size();
}

void LineSetter::widen(int top, int bottom) {
    lineTop_ = std::min(lineTop_, top);
    lineBottom_ = std::max(lineBottom_, bottom);
}

// save/restore keeps the pen change off the canvas; the flat cap makes the rule end exactly at x1
// and x2.
void LineSetter::drawRule(int x1, int y1, int x2, int y2, int width) {
    canvas_.save();
    canvas_.setPen(QPen(font_.colour, width, Qt::SolidLine, Qt::FlatCap));
    canvas_.drawLine(x1, y1, x2, y2);
    canvas_.restore();
}

LineResult LineSetter::nested(const QString& text, int posx, int linepos, bool draw) {
    LineResult r = DrawLabelLinesub(canvas_, text, identity_, posx, defaultBaseLine_, linepos, font_,
                                    defaults_, baseHeight_, draw);
    if (!r.empty) {
        r.top += defaultBaseLine_ - linepos;
        r.bottom += defaultBaseLine_ - linepos;
    }
    return r;
}

qsizetype LineSetter::formulaGroup(const QString& text, qsizetype at) {
    // The close is searched with "{" and the fraction code as openers, so a fraction inside the
    // group does not end it early.
    const qsizetype end = MatchingClose(text, at + 1, QStringLiteral("{\x1C"), u'}');
    int cursor = 0;
    const TokenizeResult tokens =
        TokenizeText(FormulaText(text.mid(at + 1, end - at - 1)).toStdU16String(), cursor, TokenSet{});
    // A group whose tokens contain an error is skipped whole: nothing is drawn, posx_ does not
    // move and the extents are unchanged.
    if (tokens.dispType.find(char16_t(tk::Error)) == std::u16string::npos) {
        const FormulaRequest request{tokens.dispType, posx_,        linepos_, font_.height,
                                     font_.bold,      font_.colour, draw_};
        const FormulaBox box = LabelFormulaLayout()(canvas_, request);
        widen(linepos_ + box.above, linepos_ + box.below);
        // The advance is the box width less a fifth of the height (rounded half up).
        posx_ += box.width - RoundHalfUp(font_.height / 5.0);
    }
    return end + 1;
}

// The arrow or bar over the text since the start code, above the digits.
void LineSetter::endMark(bool arrow) {
    const int height = font_.height;
    // The mark size is capped by the marked width: at height 35 over 40 pixels h is min(5, 8) = 5,
    // and a narrower span gets smaller arrow strokes.
    const int h = std::min(height / 7, (posx_ - markStart_) / 5);
    const int y = linepos_ - RoundHalfUp(1.5 * h) - RoundHalfUp(FontRatios().RefRatio.digitHeight() * height);
    if (draw_) {
        const int width = RoundHalfUp(height / 20.0);
        drawRule(markStart_, y, posx_, y, width);
        // The arrowhead is two strokes from (posx_ - 2h, y ∓ h) to the end of the rule at (posx_,
        // y).
        if (arrow) {
            drawRule(posx_ - 2 * h, y - h, posx_, y, width);
            drawRule(posx_ - 2 * h, y + h, posx_, y, width);
        }
    }
    lineTop_ = std::min(lineTop_, y - h);
}

void LineSetter::script(const QString& inside, bool superscript) {
    const int before = font_.height;
    font_.height = RoundHalfUp(kScriptSize * before);
    // With baseHeight_ 30, a superscript baseline sits 12 pixels above linepos_ and a subscript
    // baseline 3 pixels below.
    const int baseLine = superscript ? linepos_ - RoundHalfUp(kSuperscriptRaise * baseHeight_)
                                     : linepos_ + RoundHalfUp(kSubscriptDrop * baseHeight_);
    const LineResult inner = nested(inside, posx_, baseLine, draw_);
    if (!inner.empty) widen(baseLine + inner.top, baseLine + inner.bottom);
    // The gap after a script is GraphScale().Dd().
    posx_ = inner.posx + GraphScale().Dd();
    font_.height = before;
}

void LineSetter::fraction(const QString& inside) {
    const auto [numerator, denominator] = SplitFraction(inside);
    const int h = font_.height;
    const int x0 = posx_;
    // Both parts are first measured without drawing so the wider one fixes the width. With h 30: g
    // is 3; for wN 20 and wD 40 the end is x0 + 49, the indent is 10, the numerator starts at x0 +
    // 16 and the denominator at x0 + 6.
    font_.height = RoundHalfUp(kFractionMeasureSize * h);
    const LineResult d = nested(denominator, x0, linepos_, false);
    const LineResult n = nested(numerator, x0, linepos_, false);
    const int wD = d.posx - x0, wN = n.posx - x0;
    const int g = RoundHalfUp(0.1 * h);
    const int end = std::max(wN, wD) + x0 + 3 * g;
    const int indent = std::abs(wN - wD) / 2;
    const int numeratorX = x0 + 2 * g + (wN < wD ? indent : 0);
    const int denominatorX = x0 + 2 * g + (wD < wN ? indent : 0);
    const bool hasDenominator = !denominator.isEmpty();
    // Without a denominator the rule thickness is 0 and the bar row is linepos_ itself, so the
    // numerator sits just above the baseline and no bar is drawn.
    const int t = hasDenominator ? std::max(1, RoundHalfUp(h / 24.0)) : 0;
    const int barY = hasDenominator ? linepos_ - RoundHalfUp(ratio().baseToCenter() * 0.7 * h) : linepos_;
    font_.height = RoundHalfUp(kFractionDrawSize * h);
    lineTop_ = std::min(lineTop_, barY - 2 * t - (n.bottom - n.top));
    // The numerator's bottom sits 3t above the bar, and the denominator's top sits 3t below it.
    if (draw_) nested(numerator, numeratorX, barY - n.bottom - 3 * t, true);
    lineBottom_ = std::max(lineBottom_, barY + 2 * t + (d.bottom - d.top));
    if (hasDenominator && draw_) {
        nested(denominator, denominatorX, barY + 3 * t - d.top, true);
        drawRule(x0 + g - RoundHalfUp(0.05 * h), barY, end + 1, barY, t);
    }
    posx_ = end + g;
    font_.height = h;
}

} // namespace veltar::label
