/*
 * Maps letter texts to point slots and to implicit functions, using PntLetters, where position p
 * holds the letter of slot p.
 */
#include "document/Letters.h"

#include "document/Segments.h"
#include "engine/evaluation/DocumentSlots.h"

namespace veltar {

namespace {

constexpr int kLetterCount = 24;

char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

int PointSlotOfLetter(std::u16string_view text) {
    if (text.empty()) return 0;
    const char16_t letter = UpperAscii(text[0]);
    // X and Y are answered before the slot search, in either case.
    if (letter == u'X') return kXAxisCode;
    if (letter == u'Y') return kYAxisCode;
    for (int slot = 1; slot <= kPntCount; ++slot)
        if (PntLetters[slot - 1] == letter && Doc().Pnt[std::size_t(slot)].kind != PointKind::None)
            return slot;
    return 0;
}

int LetterIndex(std::u16string_view text) {
    if (text.size() != 1) return -1;
    for (int position = 1; position <= kLetterCount; ++position)
        if (PntLetters[position - 1] == text[0]) return position;
    return -1;
}

int LocusCfnOfLetter(std::u16string_view text) {
    const int slot = LetterIndex(text);
    // Positions beyond kPntCount are letters without a point slot and give -1.
    if (slot < 1 || slot > kPntCount) return -1;
    // The search runs from the highest function down, so the highest match is returned.
    for (int cfn = kCfnCount; cfn >= 1; --cfn) {
        const TEquationFunction& c = Doc().Cfn[std::size_t(cfn)];
        if (!c.equation.TextType.empty() && c.LocusPointchar == text[0]) return cfn;
    }
    return -1;
}

} // namespace veltar
