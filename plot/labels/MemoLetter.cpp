#include "plot/labels/MemoLetter.h"

#include "plot/labels/MemoForms.h"

#include <QRegularExpression>

namespace veltar {

QString ChangeMemoLetter(const QString& str, int identity) {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString s = str;
    s.replace(blanks, QStringLiteral(" "));
    if (s.contains(u'{')) {
        // Flattening follows a value expansion: it joins the groups of inner
        // forms with the group of the form around them.  Without one there is
        // nothing to join, and nested fractions and groups stay intact.
        if (s.contains(QStringLiteral("!{")) && memo::ExpandValueForms(s, identity)) memo::FlattenBraces(s);
        if (s.contains(QStringLiteral("?{"))) memo::ExpandPolynomialForms(s, identity);
        if (s.contains(QStringLiteral("!!{"))) memo::ExpandEquationForms(s);
        if (s.contains(QStringLiteral("!{")) && memo::ExpandValueForms(s, identity)) memo::FlattenBraces(s);
    }
    memo::ReplaceMarkup(s);
    return s;
}

} // namespace veltar
