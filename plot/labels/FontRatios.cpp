/*
 * Fills the shared FontRatios() records by drawing glyphs black on an offscreen white image and
 * finding the first and last rows that hold ink. MeasureGlyph gives pixel rows relative to the
 * cell top, Fraction turns them into fractions of the 512-pixel cell, and the text and large-glyph
 * helpers build TFontRatio records from them. MeasureFontRatios resets the whole set and measures
 * RefRatio first, because every record that fails to measure falls back on RefRatio's numbers.
 */
#include "plot/labels/FontRatios.h"

#include "plot/labels/SymbolFont.h"
#include "plot/labels/TextMeasure.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace veltar {
namespace {

constexpr int kProbeHeight = 512;
constexpr int kProbeWidth = 512;
// The 523 rows hold the 5-row margin above the cell, the 512-row cell and a few rows below it.
constexpr int kProbeRows = 523;
constexpr int kProbeTop = 5;
constexpr int kLastProbeColumn = 256;

// A row has ink when any pixel among columns 1..256 has green 0; column 0 and the columns past 256
// are never looked at.
bool InkRow(const QImage& image, int row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int column = 1; column <= kLastProbeColumn; ++column)
        if (qGreen(line[column]) == 0) return true;
    return false;
}

// For example, 101 rows of the 512-row cell give about 0.197.
float Fraction(int pixels) {
    return float(pixels) / kProbeHeight;
}

// Top and bottom of "0" and of "g" in one family, or nothing when either fails.
std::optional<TFontRatio> MeasureTextFont(const QString& family, const QString& zero, const QString& g) {
    const GlyphExtent digit = MeasureGlyph(family, zero);
    const GlyphExtent letter = MeasureGlyph(family, g);
    if (!digit.ok || !letter.ok) return std::nullopt;
    TFontRatio r;
    r.Fontname = family;
    r.Top = Fraction(digit.top);
    r.base = Fraction(digit.bottom);
    r.Center = Fraction(letter.top);
    r.Bottom = Fraction(letter.bottom);
    return r;
}

// Builds fallbacks: a copy of the reference numbers under another family name.
TFontRatio Renamed(TFontRatio r, const QString& family) {
    r.Fontname = family;
    return r;
}

// A large glyph: top and bottom of the ink; a bracket-like glyph has its centre
// at the top, the others in the middle.
TFontRatio MeasureLargeGlyph(const TFontRatio& ref, QChar glyph, bool centreAtTop) {
    TFontRatio r = ref;
    r.Fontname = kSerifFamily;
    r.DefaultChar = glyph;
    const GlyphExtent e = MeasureGlyph(kSerifFamily, QString(glyph));
    // Without ink the record keeps the reference numbers, and its centre and base collapse onto
    // its top and bottom.
    if (!e.ok) {
        r.Center = r.Top;
        r.base = r.Bottom;
        return r;
    }
    r.Top = Fraction(e.top);
    r.Bottom = r.base = Fraction(e.bottom);
    // For example, Top 0.1 and Bottom 0.9 give a Center of 0.5 for a glyph that is not
    // bracket-like.
    r.Center = centreAtTop ? r.Top : (r.Top + r.Bottom) / 2;
    return r;
}

} // namespace

FontRatioSet& FontRatios() {
    static FontRatioSet set;
    return set;
}

GlyphExtent MeasureGlyph(const QString& family, const QString& text) {
    QImage image(kProbeWidth, kProbeRows, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QFont font = CellFont(family, kProbeHeight);
        // Whole pixels only: an antialiased edge would never reach green 0.
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, kProbeTop + painter.fontMetrics().ascent(), text);
    }
    int first = 0;
    while (first < kProbeRows && !InkRow(image, first)) ++first;
    int last = kProbeRows - 1;
    while (last >= 0 && !InkRow(image, last)) --last;
    GlyphExtent extent;
    // Ink that starts on row 0 also counts as a failure.
    extent.ok = first >= 1 && first < kProbeRows && last > 0;
    extent.top = first - kProbeTop;
    extent.bottom = last - kProbeTop;
    return extent;
}

void MeasureFontRatios(const QString& stickerSmall, const QString& stickerLarge) {
    FontRatioSet& set = FontRatios();
    // Every record goes back to its defaults first, so a failure never keeps numbers from an
    // earlier font.
    set = FontRatioSet{};
    if (auto ref = MeasureTextFont(kSerifFamily, QStringLiteral("0"), QStringLiteral("g")))
        set.RefRatio = *ref;
    const TFontRatio& ref = set.RefRatio;
    set.SmallRatio = MeasureTextFont(stickerSmall, QStringLiteral("0"), QStringLiteral("g"))
                         .value_or(Renamed(ref, stickerSmall));
    // LargeRatio starts as the renamed reference, so a failed measurement still carries the
    // sticker family.
    set.LargeRatio = Renamed(ref, stickerLarge);
    if (auto large = MeasureTextFont(stickerLarge, QStringLiteral("0"), QStringLiteral("g"))) {
        set.LargeRatio = *large;
        const GlyphExtent kanji = MeasureGlyph(stickerLarge, QStringLiteral("国"));
        // The top moves a third of the way toward the kanji glyph's top: a digit top of 0.2 and a
        // kanji top of 0.05 give (0.05 + 0.4) / 3 = 0.15.
        if (kanji.ok) set.LargeRatio.Top = (Fraction(kanji.top) + 2 * set.LargeRatio.Top) / 3;
    }
    // The Symbol record measures the mapped text in the serif family, and on failure takes
    // RefRatio unchanged, family included.
    set.SymbolRatio =
        MeasureTextFont(kSerifFamily, SymbolText(QStringLiteral("0")), SymbolText(QStringLiteral("g")))
            .value_or(ref);
    set.ParenRatio = MeasureLargeGlyph(ref, u'(', true);
    set.RadicalRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xD6), true);
    set.SumRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xE5), false);
    set.ProductRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xD5), false);
    set.IntegralRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xF2), false);
    set.IntegralTopRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xF3), false);
    set.IntegralExtendRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xF4), false);
    set.IntegralBottomRatio = MeasureLargeGlyph(ref, SymbolToUnicode(0xF5), false);
}

} // namespace veltar
