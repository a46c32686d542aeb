#pragma once
// Font metric records that let characters of three fonts share one baseline,
// and the large glyphs of the formula display.
//
// The four numbers are vertical positions measured downward from the top of
// the text cell, as fractions of the font's cell height.  Text fonts: `Top`
// and `base` are the top and the bottom of the digit "0" (so `base` is the
// baseline), `Center` and `Bottom` the top and the bottom of the letter "g".

#include <QChar>
#include <QString>

namespace veltar {

struct TFontRatio {
    // The family the glyphs are drawn in (the serif family for Symbol records,
    // whose text is mapped to Unicode first).
    QString Fontname = QStringLiteral("Times New Roman");
    float Top = 0.198f;
    float Center = 0.388f;
    float base = 0.812f;
    float Bottom = 0.994f;
    // The character a glyph record measures and draws (already mapped to Unicode).
    QChar DefaultChar = u'0';

    double digitHeight() const { return base - Top; }
    double fullHeight() const { return Bottom - Top; }
    double baseToCenter() const { return base - Center; }
};

struct FontRatioSet {
    TFontRatio RefRatio;    // "Times New Roman": the reference digit height
    TFontRatio SmallRatio;  // the StickerSmall font: characters below code 8192
    TFontRatio LargeRatio;  // the StickerLarge font: all other characters
    TFontRatio SymbolRatio; // text inside the symbol-font markup
    // Large glyphs of the formula display.
    TFontRatio ParenRatio;          // "("
    TFontRatio RadicalRatio;        // Symbol 0xD6
    TFontRatio SumRatio;            // Symbol 0xE5
    TFontRatio ProductRatio;        // Symbol 0xD5
    TFontRatio IntegralRatio;       // Symbol 0xF2
    TFontRatio IntegralTopRatio;    // Symbol 0xF3
    TFontRatio IntegralExtendRatio; // Symbol 0xF4
    TFontRatio IntegralBottomRatio; // Symbol 0xF5
};

// The records in force.  A default FontRatioSet, and the records before the
// first MeasureFontRatios, hold the reference numbers above (Top 0.198, Center
// 0.388, base 0.812, Bottom 0.994) in the serif family.
FontRatioSet& FontRatios();

// Ink extent of `text` in `family` at cell height 512, drawn black on a white
// 512 × 523 image with its cell top at row 5: rows of the first and last
// pixel with green 0 among columns 1..256, less 5.  ok is false when no ink
// was found (then top and bottom are meaningless).
struct GlyphExtent {
    int top = 0;
    int bottom = 0;
    bool ok = false;
};
GlyphExtent MeasureGlyph(const QString& family, const QString& text);

// Measures every record, in the order RefRatio, SmallRatio, LargeRatio,
// SymbolRatio, then the glyph records.  A text record whose measuring fails
// keeps a copy of RefRatio (RefRatio itself keeps the reference numbers); a
// glyph record that fails takes RefRatio's numbers with Center := Top and
// base := Bottom.  Needs a QGuiApplication.  Call at start and whenever one of
// the two sticker font options changes.
void MeasureFontRatios(const QString& stickerSmall, const QString& stickerLarge);

} // namespace veltar
