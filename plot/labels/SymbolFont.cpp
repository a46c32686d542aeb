/*
 * Maps text written in the Symbol font's own encoding to the Unicode characters that font shows,
 * by table lookup. One 95-entry table covers codes 0x20 to 0x7E and another covers 0xA0 to 0xFE,
 * each indexed by the code minus the start of its range. Codes outside both ranges pass through,
 * and SymbolText applies the mapping to every UTF-16 unit of a string.
 */
#include "plot/labels/SymbolFont.h"

#include <array>

namespace veltar {
namespace {

// The Symbol encoding of 0x20..0x7E; entries equal to their code keep it.
constexpr std::array<char16_t, 95> kLowHalf = {
    u' ', u'!', u'∀', u'#', u'∃', u'%', u'&', u'∋', u'(', u')', u'∗', u'+', u',', u'−', u'.', u'/',
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    u'≅', u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο',
    u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ', u'[', u'∴', u']', u'⊥', u'_',
    u'‾', u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο',
    u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ', u'{', u'|', u'}', u'∼'};

// The Symbol encoding of 0xA0..0xFE (0xF0 has no glyph and stays).
constexpr std::array<char16_t, 95> kHighHalf = {
    u'€',      u'ϒ', u'′', u'≤', u'⁄', u'∞', u'ƒ', u'♣', u'♦', u'♥', u'♠', u'↔', u'←', u'↑', u'→', u'↓',
    u'°',      u'±', u'″', u'≥', u'×', u'∝', u'∂', u'•', u'÷', u'≠', u'≡', u'≈', u'…', u'⏐', u'⎯', u'↵',
    u'ℵ',      u'ℑ', u'ℜ', u'℘', u'⊗', u'⊕', u'∅', u'∩', u'∪', u'⊃', u'⊇', u'⊄', u'⊂', u'⊆', u'∈', u'∉',
    u'∠',      u'∇', u'®', u'©', u'™', u'∏', u'√', u'⋅', u'¬', u'∧', u'∨', u'⇔', u'⇐', u'⇑', u'⇒', u'⇓',
    u'◊',      u'⟨', u'®', u'©', u'™', u'∑', u'⎛', u'⎜', u'⎝', u'⎡', u'⎢', u'⎣', u'⎧', u'⎨', u'⎩', u'⎪',
    u'\u00F0', u'⟩', u'∫', u'⌠', u'⎮', u'⌡', u'⎞', u'⎟', u'⎠', u'⎤', u'⎥', u'⎦', u'⎫', u'⎬', u'⎭'};

} // namespace

char16_t SymbolToUnicode(char16_t c) {
    // Example: 'a' (0x61) reads entry 0x41 of the low table, and 0x20 reads entry 0.
    if (c >= 0x20 && c <= 0x7E) return kLowHalf[c - 0x20];
    if (c >= 0xA0 && c <= 0xFE) return kHighHalf[c - 0xA0];
    // Codes 0x7F to 0x9F, 0xFF and everything below 0x20 or above 0xFE fall outside both tables
    // and come back as they are.
    return c;
}

QString SymbolText(const QString& text) {
    QString mapped = text;
    // Each UTF-16 code unit is mapped on its own, so characters above 0xFE, surrogate halves
    // included, stay unchanged.
    for (QChar& c : mapped) c = QChar(SymbolToUnicode(c.unicode()));
    return mapped;
}

} // namespace veltar
