/*
 * Implements the text helpers. Blank tests in TrimmedLeft and WithoutBlanks use QChar::isSpace, so
 * they cover every Unicode space, including U+3000, while IndexOfWord and StartsWithKeyword look
 * only for U+0020.
 */
#include "script/ScriptText.h"

namespace veltar::scripttext {

QString WithPlainBlanks(QString line) {
    return line.replace(QChar(0x3000), QChar(u' '));
}

QString TrimmedLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) ++start;
    return text.mid(start);
}

QString WithoutBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

QString CutComment(const QString& text) {
    qsizetype at = text.indexOf(u"//");
    return at < 0 ? text : text.left(at);
}

bool StartsWithKeyword(const QString& text, QStringView keyword) {
    // Without a trailing blank the keyword is a plain prefix, so "Draw" also matches "Drawing".
    if (!keyword.endsWith(u' ')) return text.startsWith(keyword, Qt::CaseInsensitive);
    QStringView letters = keyword.chopped(1);
    if (!text.startsWith(letters, Qt::CaseInsensitive)) return false;
    // "Endif // done" leaves " " and matches, "Endif//x" leaves "" and matches, and "Endifx"
    // leaves "x" and does not.
    QString rest = CutComment(text.mid(letters.size()));
    return rest.isEmpty() || rest.front() == u' ';
}

bool ContainsText(const QString& text, QStringView part) {
    return text.contains(part, Qt::CaseInsensitive);
}

qsizetype IndexOfWord(QStringView text, QStringView word, qsizetype from) {
    // Each search restarts one past the last hit, so an occurrence inside a longer word does not
    // hide a later one.
    for (qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        qsizetype end = at + word.size();
        bool blankBefore = at == 0 || text[at - 1] == u' ';
        bool blankAfter = end == text.size() || text[end] == u' ';
        // In "If athen then" the hit at 4 follows "a" and is skipped, and the hit at 9 is
        // returned.
        if (blankBefore && blankAfter) return at;
    }
    return -1;
}

ParenGroup FirstParenGroup(const QString& text) {
    ParenGroup group;
    group.open = text.indexOf(u'(');
    if (group.open < 0) return group;
    int depth = 0;
    // Depth is counted from the first "(" on, so a ")" before it plays no part.
    for (qsizetype i = group.open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0) {
            group.closed = true;
            group.inside = text.mid(group.open + 1, i - group.open - 1);
            group.after = text.mid(i + 1);
            return group;
        }
    }
    // An unclosed group leaves closed false and after empty.
    group.inside = text.mid(group.open + 1);
    return group;
}

QStringList SplitArguments(const QString& text) {
    QStringList pieces;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A stray ")" makes the depth negative, and commas then count as inside until a "(" brings
        // it back to zero.
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')')
            --depth;
        else if (text[i] == u',' && depth == 0) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // "a,f(b,c),d" gives "a", "f(b,c)" and "d"; pieces are not trimmed.
    pieces << text.mid(start);
    return pieces;
}

QStringList SplitFirstArgument(const QString& text) {
    QStringList pieces = SplitArguments(text);
    if (pieces.size() <= 2) return pieces;
    // "A, x, y" gives "A" and " x, y"; the rest is joined back with ",".
    return {pieces.first(), pieces.mid(1).join(u',')};
}

} // namespace veltar::scripttext
