#pragma once
// Text written for the "Symbol" font: its Latin letters and upper code points
// stand for Greek letters and mathematical signs.  The program draws such text
// in the serif font after mapping it to the Unicode characters the Symbol
// font shows (IPA P Gothic would set Greek full-width).

#include <QString>

namespace veltar {

// The Unicode character shown by the Symbol font for code `c` (0x20..0xFE);
// any other character is returned unchanged.  Examples: 'a' α, 'p' π, 'q' θ,
// 'D' Δ, '-' −, 0xA3 ≤, 0xB3 ≥, 0xB9 ≠, 0xD6 √, 0xE5 ∑, 0xF2 ∫.
char16_t SymbolToUnicode(char16_t c);
QString SymbolText(const QString& text);

} // namespace veltar
