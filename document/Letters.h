#pragma once
// Look-ups between the letters that name point slots and the slots.
// (PointLetter and ParamSlotOfLetter live with the slots in the engine.)

#include <string_view>

namespace veltar {

// The slot 1..22 whose letter is the first character of `text` in upper case
// and whose kind is not 0; 250 for "X", 251 for "Y" (either case); 0 otherwise.
int PointSlotOfLetter(std::u16string_view text);
// The position 1..24 of a one-character text in PntLetters (exact case); -1 otherwise.
int LetterIndex(std::u16string_view text);
// For the letter of a point slot 1..22: the highest implicit function 1..9
// with a non-empty equation whose locus point is that letter; -1 otherwise.
int LocusCfnOfLetter(std::u16string_view text);

} // namespace veltar
