#pragma once
// Text helpers shared by the script classifier and compiler.  Keyword and
// word tests ignore letter case; positions are QString indices (UTF-16 units).

#include <QString>
#include <QStringList>

namespace veltar::scripttext {

// The line with every full-width blank (U+3000) replaced by an ordinary blank.
QString WithPlainBlanks(QString line);
QString TrimmedLeft(const QString& text);
QString WithoutBlanks(const QString& text);
// The text before the first "//" (all of it when there is none).
QString CutComment(const QString& text);

// True when the text begins with the keyword.  A keyword written with a
// trailing blank ("Endif ") must be followed by a blank or by the end of the
// text, a "//" comment not counting as text.
bool StartsWithKeyword(const QString& text, QStringView keyword);
bool ContainsText(const QString& text, QStringView part);

// The index of the word (a blank or the text's start before it, a blank or the
// text's end after it), searched from `from`; -1 when absent.
qsizetype IndexOfWord(QStringView text, QStringView word, qsizetype from = 0);

// A parenthesised argument list "name(inside)after".  `open` is the index of
// the first "(" (-1 when there is none); `closed` is false when its matching
// ")" is missing, and `inside` then runs to the end of the text.
struct ParenGroup {
    qsizetype open = -1;
    bool closed = false;
    QString inside;
    QString after;
    // The text ends with the ")" that closes the first "(".
    bool endsWithClose() const { return closed && after.trimmed().isEmpty(); }
};
ParenGroup FirstParenGroup(const QString& text);

// Splits at each "," that stands outside parentheses; "" gives one empty piece.
QStringList SplitArguments(const QString& text);
// Splits at the first "," outside parentheses: {before, after}; one piece when
// there is no such comma.
QStringList SplitFirstArgument(const QString& text);

} // namespace veltar::scripttext
