#pragma once
// Caption markup to the typesetter's internal control codes, with the
// expression forms expanded to their current values.
//
// Control codes of the converted text: 9 reset; 10/11 bold on/off; 12/13
// italic; 14/15 underline; 16 default colour; 17 colour (followed by six
// hexadecimal digits rrggbb); 18/19 larger/smaller; 22/23 vector arrow
// start/end; 24/25 subscript/superscript start, ended by 31; 26/27 symbol
// font on/off; 28 fraction start, ended by "}"; 29/30 overline start/end.
// A "{" … "}" group left in the text is a formula.

#include <QString>

namespace veltar {

inline constexpr char16_t kCodeReset = 9;
inline constexpr char16_t kCodeBoldOn = 10;
inline constexpr char16_t kCodeBoldOff = 11;
inline constexpr char16_t kCodeItalicOn = 12;
inline constexpr char16_t kCodeItalicOff = 13;
inline constexpr char16_t kCodeUnderlineOn = 14;
inline constexpr char16_t kCodeUnderlineOff = 15;
inline constexpr char16_t kCodeDefaultColour = 16;
inline constexpr char16_t kCodeColour = 17;
inline constexpr char16_t kCodeLarger = 18;
inline constexpr char16_t kCodeSmaller = 19;
inline constexpr char16_t kCodeVectorOn = 22;
inline constexpr char16_t kCodeVectorOff = 23;
inline constexpr char16_t kCodeSubscript = 24;
inline constexpr char16_t kCodeSuperscript = 25;
inline constexpr char16_t kCodeSymbolOn = 26;
inline constexpr char16_t kCodeSymbolOff = 27;
inline constexpr char16_t kCodeFraction = 28;
inline constexpr char16_t kCodeOverlineOn = 29;
inline constexpr char16_t kCodeOverlineOff = 30;
inline constexpr char16_t kCodeScriptEnd = 31;

// `identity` is the compile mode the expressions are compiled in: a point
// slot 1..22 for that point's caption (x, y, r then mean the point's own
// coordinates), -2 for the axes.  Expressions are evaluated with x and y
// undefined; one that cannot be compiled or has no value becomes " error ";
// a polynomial form that is not a polynomial of degree at most 6 disappears.
QString ChangeMemoLetter(const QString& str, int identity);

} // namespace veltar
