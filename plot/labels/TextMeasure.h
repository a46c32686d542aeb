#pragma once
// Fonts by cell height, and text measures that agree between the screen and
// exported pictures.
//
// A font height in this program is the cell height in pixels: ascent plus
// descent, the line a glyph box occupies (so a 24-pixel font sets digits about
// 16 pixels high).  Qt sizes fonts by the em, so the cell height is converted
// with the family's own ascent-plus-descent ratio, read from the font files.
// Everything here needs a QGuiApplication (fonts).

#include <QFont>
#include <QString>

namespace veltar {

// "Times New Roman" resolves to Liberation Serif through fontconfig; the
// Japanese family needs the substitution to IPA P Gothic that the program
// installs at start-up (InstallFontSubstitutions).
inline const QString kSerifFamily = QStringLiteral("Times New Roman");
inline const QString kJapaneseFamily = QStringLiteral("ＭＳ Ｐゴシック");

// Maps the Japanese family names that projects and captions use ("ＭＳ Ｐゴシック", "MS PGothic",
// "ＭＳ Ｐ明朝", "MS PMincho") to the installed IPA P fonts.  Idempotent.
void InstallFontSubstitutions();

// A font of `family` whose cell height is `cellHeight` pixels (at least 1).
QFont CellFont(const QString& family, int cellHeight);
void SetCellHeight(QFont& font, int cellHeight);
// The cell height of a font made by CellFont (±1 pixel: Qt keeps whole em
// pixels).  A font sized in points has a character height h (its em in pixels
// at 96 dpi) and the cell height RoundHalfUp(6h/5).
int CellHeightOf(const QFont& font);

// Width of `text` in pixels × ResolutionFactor.  When the factor exceeds 1 the
// text is measured in the font of height CellHeightOf(font) div factor and the
// width multiplied by the factor, so that an exported picture keeps the
// proportions of the screen.
int ScaledTextWidth(const QString& text, const QFont& font);
// The cell height of `font` measured the same way (one text line; the text
// itself does not change it).
int ScaledTextHeight(const QString& text, const QFont& font);

// The label font height of the graph window in pixels (before
// ResolutionFactor): RoundHalfUp(FontHeight × PresentationScale × ScreenScale).
int LabelFontPixels();

} // namespace veltar
