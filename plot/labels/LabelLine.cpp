/*
 * Sets one caption line. The part before "//" is kept, memo letters are substituted, and
 * LineSetter walks the text. Printable characters collect into a pending run that setCharacter
 * writes at once; a control code or a formula group first flushes the run, then changes the font
 * state or sets a script, fraction or formula. The setter tracks the pen position and the highest
 * and lowest rows reached, and result reports them relative to the default base line.
 * DrawLabelLine wraps this for callers with double coordinates, and for memo text it leaves the
 * final font and colour on the canvas.
 */
#include "plot/labels/LabelLine.h"

#include "engine/values/Numeric.h"
#include "plot/labels/LabelColour.h"
#include "plot/labels/LabelSetter.h"
#include "plot/labels/MemoLetter.h"
#include "plot/labels/TextMeasure.h"

namespace veltar {
namespace label {
namespace {

// Room above and below the start of a line that no text can reach; a bound
// still there at the end means nothing was set.
constexpr int kSentinel = 1000;
// Two steps up multiply the size by about 1.25 (1.118 × 1.118 ≈ 1.2499).
constexpr double kSizeStep = 1.118;
// Characters below this code are set in the small sticker font, the rest in the large one.
constexpr char16_t kFirstJapaneseCode = 8192;

// The colour must be exactly six hex digits, in either case.
bool IsHexColour(const QString& digits) {
    if (digits.size() != 6) return false;
    for (QChar c : digits)
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return false;
    return true;
}

} // namespace

LineResult DrawLabelLinesub(QPainter& canvas, const QString& str, int identity, int posx, int baseLine,
                            int linepos, const TypesetFont& font, const LabelDefaults& defaults,
                            int& baseHeight, bool draw) {
    // Everything from the first "//" on is dropped before the memo letters are substituted.
    const qsizetype comment = str.indexOf(QStringLiteral("//"));
    const QString text = ChangeMemoLetter(comment < 0 ? str : str.left(comment), identity);
    LineSetter setter(canvas, identity, font, defaults, posx, baseLine, linepos, baseHeight, draw);
    setter.run(text);
    return setter.result();
}

LineSetter::LineSetter(QPainter& canvas, int identity, const TypesetFont& font, const LabelDefaults& defaults,
                       int posx, int baseLine, int linepos, int& baseHeight, bool draw)
    : canvas_(canvas), identity_(identity), font_(font), defaults_(defaults), defaultBaseLine_(baseLine),
      baseHeight_(baseHeight), draw_(draw), posx_(posx), startLinepos_(linepos), linepos_(linepos),
      lineTop_(linepos + kSentinel), lineBottom_(linepos - kSentinel) {}

void LineSetter::run(const QString& text) {
    qsizetype at = 0;
    while (at < text.size()) {
        const char16_t c = text[at].unicode();
        // Codes up to kCodeScriptEnd are control codes and "{" opens a formula group; every other
        // character is text.
        if (c > kCodeScriptEnd && c != u'{') {
            at = character(text, at);
            continue;
        }
        // The run is flushed first, so text that came before the code is set in the old state.
        setPending();
        at = c == u'{' ? formulaGroup(text, at) : control(text, at);
    }
    // Sets the last run of the line.
    setPending();
}

void LineSetter::setPending() {
    if (pending_.isEmpty()) return;
    setCharacter(pending_);
    pending_.clear();
}

LineResult LineSetter::result() const {
    LineResult r;
    r.posx = posx_;
    // A bound still at its sentinel was never widened: with linepos 100, lineTop_ starts at 1100,
    // and if it is still 1100 nothing reached above. Such a bound is reported as 0.
    const bool noTop = lineTop_ == startLinepos_ + kSentinel;
    const bool noBottom = lineBottom_ == startLinepos_ - kSentinel;
    r.empty = noTop && noBottom;
    r.top = noTop ? 0 : lineTop_ - defaultBaseLine_;
    r.bottom = noBottom ? 0 : lineBottom_ - defaultBaseLine_;
    r.font = font_;
    return r;
}

// Characters collect into a run set at once while the font choice stays.
qsizetype LineSetter::character(const QString& text, qsizetype at) {
    if (!symbolOn_) {
        // Outside symbol mode the font choice follows each character, and a change of choice
        // flushes the run set so far in the previous font; in symbol mode the choice stays.
        const FontChoice choice =
            text[at].unicode() < kFirstJapaneseCode ? FontChoice::Normal : FontChoice::Japanese;
        if (choice != choice_) setPending();
        choice_ = choice;
    }
    pending_ += text[at];
    return at + 1;
}

qsizetype LineSetter::control(const QString& text, qsizetype at) {
    const char16_t code = text[at++].unicode();
    switch (code) {
    case kCodeReset:
        reset();
        break;
    case kCodeBoldOn:
    case kCodeBoldOff:
        font_.bold = code == kCodeBoldOn;
        break;
    case kCodeItalicOn:
    case kCodeItalicOff:
        font_.italic = code == kCodeItalicOn;
        break;
    case kCodeUnderlineOn:
    case kCodeUnderlineOff:
        font_.underline = code == kCodeUnderlineOn;
        break;
    case kCodeDefaultColour:
        font_.colour = LabelTextColour(defaults_.colour);
        break;
    case kCodeColour:
        // When six hex digits do not follow, colour returns at unchanged, and the characters after
        // the code are read as text.
        return colour(text, at);
    case kCodeLarger:
        resize(kSizeStep);
        break;
    case kCodeSmaller:
        resize(1 / kSizeStep);
        break;
    case kCodeVectorOn:
    case kCodeOverlineOn:
        markStart_ = posx_;
        break;
    case kCodeVectorOff:
    case kCodeOverlineOff:
        endMark(code == kCodeVectorOff);
        break;
    case kCodeSubscript:
    case kCodeSuperscript: {
        // The script body runs up to its matching script end, found by MatchingClose, and the
        // returned position skips past that end.
        const qsizetype end = MatchingClose(text, at, QStringLiteral("\x18\x19"), QChar(kCodeScriptEnd));
        script(text.mid(at, end - at), code == kCodeSuperscript);
        return end + 1;
    }
    case kCodeSymbolOn:
    case kCodeSymbolOff:
        symbolOn_ = code == kCodeSymbolOn;
        break;
    case kCodeFraction: {
        // The fraction body likewise ends at its matching "}", which is skipped.
        const qsizetype end = MatchingClose(text, at, QStringLiteral("{\x1C"), u'}');
        fraction(text.mid(at, end - at));
        return end + 1;
    }
    default:
        break; // codes without a meaning, and a script end without a start
    }
    return at;
}

void LineSetter::reset() {
    font_.bold = font_.italic = font_.underline = false;
    font_.colour = LabelTextColour(defaults_.colour);
    font_.height = defaults_.height;
    // A reset also drops out of any script level, back to the default base line.
    linepos_ = defaultBaseLine_;
    choice_ = FontChoice::Normal;
}

qsizetype LineSetter::colour(const QString& text, qsizetype at) {
    const QString digits = text.mid(at, 6);
    if (!IsHexColour(digits)) return at;
    const QColor c(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                   digits.mid(4, 2).toInt(nullptr, 16));
    font_.colour = LabelTextColour(c);
    return at + 6;
}

// Larger and smaller type act on the base line only (not inside scripts).
void LineSetter::resize(double factor) {
    // Inside a script linepos_ differs from the base line, so size codes there are ignored. Larger
    // turns height 20 into 22, and smaller then turns 22 into RoundHalfUp(19.68) = 20.
    if (linepos_ != defaultBaseLine_) return;
    font_.height = RoundHalfUp(font_.height * factor);
    // baseHeight_ refers to the caller's variable, so the new size reaches the caller.
    baseHeight_ = font_.height;
}

} // namespace label

void DrawLabelLine(QPainter& imageCanvas, double& posx, double& lineTop, double& lineBottom,
                   double defaultBaseLine, int identity, const QString& str, bool iamMemo,
                   double defaultHeight, const QColor& defaultColor, bool showOk) {
    const QFont canvasFont = imageCanvas.font();
    label::TypesetFont font;
    font.bold = canvasFont.bold();
    font.italic = canvasFont.italic();
    font.underline = canvasFont.underline();
    // Memo text continues in the canvas's current font height and pen colour; other captions start
    // from the given defaults, with the colour passed through LabelTextColour.
    font.height = iamMemo ? CellHeightOf(canvasFont) : RoundHalfUp(defaultHeight);
    font.colour = iamMemo ? imageCanvas.pen().color() : LabelTextColour(defaultColor);
    int baseHeight = font.height;
    // Position and base line are rounded to whole pixels, and the line starts on its base line;
    // with showOk false the line is only measured.
    const label::LineResult r = label::DrawLabelLinesub(
        imageCanvas, str, identity, RoundHalfUp(posx), RoundHalfUp(defaultBaseLine),
        RoundHalfUp(defaultBaseLine), font, {RoundHalfUp(defaultHeight), defaultColor}, baseHeight, showOk);
    posx = r.posx;
    lineTop = r.top;
    lineBottom = r.bottom;
    // Only memo text leaves its final bold, italic, underline, height and colour on the canvas, in
    // the serif family, so a following memo line continues in them.
    if (!iamMemo) return;
    QFont kept = CellFont(kSerifFamily, r.font.height);
    kept.setBold(r.font.bold);
    kept.setItalic(r.font.italic);
    kept.setUnderline(r.font.underline);
    imageCanvas.setFont(kept);
    QPen pen = imageCanvas.pen();
    pen.setColor(r.font.colour);
    imageCanvas.setPen(pen);
}

} // namespace veltar
