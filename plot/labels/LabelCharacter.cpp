#include "engine/values/Numeric.h"
#include "plot/labels/LabelSetter.h"
#include "plot/labels/SymbolFont.h"
#include "plot/labels/TextMeasure.h"

#include <QFontMetrics>

#include <algorithm>

namespace veltar::label {
namespace {

constexpr double kLetterGap = 0.05;

// Characters whose glyphs reach below the baseline, for the extent of the line.
bool ReachesBelow(const QString& t, FontChoice choice, bool symbolOn) {
    static const QString normal = QStringLiteral("gjpqyQ_{}[]()|");
    static const QString symbol = QStringLiteral("bcfghjmrxyzV_{}[]()|");
    auto any = [&t](const QString& set) {
        return std::any_of(t.begin(), t.end(), [&](QChar c) { return set.contains(c); });
    };
    return (choice == FontChoice::Normal && any(normal)) || (symbolOn && any(symbol));
}

} // namespace

const TFontRatio& LineSetter::ratio() const {
    const FontRatioSet& set = FontRatios();
    if (symbolOn_) return set.SymbolRatio;
    return choice_ == FontChoice::Japanese ? set.LargeRatio : set.SmallRatio;
}

QFont LineSetter::fontOf(const TFontRatio& r, int height) const {
    QFont font = CellFont(r.Fontname, height);
    font.setBold(font_.bold);
    font.setItalic(font_.italic);
    font.setUnderline(font_.underline);
    return font;
}

// Glyphs go over what lies below (an AND would smear their antialiased edges).
void LineSetter::writeText(const QFont& font, int x, int top, const QString& text) {
    canvas_.save();
    canvas_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas_.setFont(font);
    canvas_.setPen(font_.colour);
    canvas_.drawText(x, top + QFontMetrics(font).ascent(), text);
    canvas_.restore();
}

// Every font is scaled so that its digits are as high as the reference digits
// at the current height; the digits then stand on the baseline.
void LineSetter::setCharacter(const QString& t) {
    const TFontRatio& r = ratio();
    const int height = font_.height;
    const double span = FontRatios().RefRatio.digitHeight() * height;
    const double f = span / std::max(r.digitHeight(), 0.01);
    const double top = linepos_ - span;
    const QFont font = fontOf(r, RoundHalfUp(f));
    const int below =
        ReachesBelow(t, choice_, symbolOn_) ? RoundHalfUp(r.fullHeight() * height + top) : linepos_;
    const QString shown = symbolOn_ ? SymbolText(t) : t;
    if (draw_) writeText(font, posx_, linepos_ - RoundHalfUp(f * r.base), shown);
    posx_ += ScaledTextWidth(shown, font) + RoundHalfUp(kLetterGap * span);
    widen(RoundHalfUp(top), below);
}

} // namespace veltar::label
