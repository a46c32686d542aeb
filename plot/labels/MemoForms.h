#pragma once
// The steps of ChangeMemoLetter (internal to the caption conversion).

#include <QString>

namespace veltar::memo {

// "!{" e ["|" n] "}", innermost (last) first; a "+" or "-" in front belongs to
// the form.  True when a form was expanded.
bool ExpandValueForms(QString& s, int identity);
// "!!{" e ["|" n] "}" becomes "{" e "=!{" e ["|" n] "}}".
void ExpandEquationForms(QString& s);
// "?{" e ["|" n] "}" becomes "{" polynomial "}", or nothing.
void ExpandPolynomialForms(QString& s, int identity);
// Removes braces of pairs nested inside another pair, except the first and last character.
void FlattenBraces(QString& s);
// Tags "<name>" (any letter case), "~f{", "v{…}" and "upper{…}" to control codes.
void ReplaceMarkup(QString& s);

// The compile mode of a caption's expressions: the identity when the compiler
// knows it as a mode (a point slot 1..22 or a mode below 1), else a plain value.
int CaptionCompileMode(int identity);

// The index of the "}" closing the brace at `open`, or s.size() when none does.
qsizetype ClosingBrace(const QString& s, qsizetype open);
// e and the digit count of a form's inside "e|n" (n 5 when absent, not an
// integer or negative); hasDigits tells whether "|" was written.
struct FormInside {
    QString expression;
    int digits = 5;
    bool hasDigits = false;
    QString digitText;
};
FormInside SplitInside(const QString& inside);

} // namespace veltar::memo
