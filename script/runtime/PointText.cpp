/*
 * Formats the number first and checks for "E-" before anything else, so only non-negative
 * exponents reach the split at the first 'E'.
 */
#include "script/runtime/PointText.h"

#include "engine/values/NumberText.h"

namespace veltar {

QString PointNumberText(Extended value) {
    QString text = QString::fromStdString(FormatNumber(value));
    if (text.contains(QStringLiteral("E-"))) return QStringLiteral("0");
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0) text = text.left(e) + QStringLiteral("*10^(") + text.mid(e + 1) + u')';
    return text;
}

} // namespace veltar
