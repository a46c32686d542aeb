#pragma once
// The display form of a token string: the structure the typesetter needs
// (fractions, scripts, roots, groups, large operators) read from DispType by
// the grouping rules of the expression language, so that the picture shows
// what the compiler will compute: ‘1/2x’ is one over 2x, ‘x^2y’ raises 2y,
// ‘x^2 y’ raises only the 2, ‘sin 2x’ takes 2x as its argument.
//
// Numbers are joined from their digit tokens, the pair constructor CPS is left
// out, and everything after the error token is kept as raw text.  Parsing never
// fails: unbalanced brackets leave groups open, stray tokens become text.

#include <QString>

#include <string_view>
#include <vector>

namespace veltar {

enum class TextStyle : unsigned char {
    Upright,  // function names, numbers, constants such as π
    Italic,   // variables, parameters, points
    Operator, // binary operators and comparison signs: extra space on both sides
    Japanese, // the words of the geometric functions
    Raw,      // text after the error token, drawn unchanged
};

struct FormulaTerm {
    enum class Kind : unsigned char {
        Row,         // parts side by side
        Text,        // text in `style`
        Space,       // the blank between juxtaposed factors
        Comma,       // argument separator (text)
        Group,       // "(" parts[0] ")"; `closed` false while the ")" is missing
        Bars,        // "[" parts[0] "]": absolute value
        Fraction,    // parts[0] over parts[1]
        Superscript, // parts[0] raised parts[1]
        Subscript,   // parts[0] lowered parts[1]
        Radical,     // square root (cube root when `cube`) of parts[0]
        Conjugate,   // bar over parts[0]
        Sum,         // parts: variable, start, end, body
        Product,     // parts: variable, start, end, body
        Integral,    // parts: variable, lower, upper, body
        Vector,      // arrow over parts[0]
    };
    Kind kind = Kind::Row;
    TextStyle style = TextStyle::Upright;
    bool closed = true;
    bool cube = false;
    bool factor = false; // a row that is one factor: a function with its argument, x!
    QString text;
    std::vector<FormulaTerm> parts;

    // True for a single factor (one text, group, root, fraction, … with its
    // scripts); a row of several factors or with operators is not.
    bool isSingleFactor() const;
};

FormulaTerm ParseFormula(std::u16string_view dispType);

} // namespace veltar
