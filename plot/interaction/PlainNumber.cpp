/*
 * Accepts a text when, after trimming blanks, it holds only digits, ".", signs, "e" or "E", and Qt
 * parses it as a double.
 */
#include "plot/interaction/PlainNumber.h"

#include <QString>

namespace veltar {

bool IsPlainNumber(std::u16string_view text) {
    const QString trimmed = QString::fromUtf16(text.data(), qsizetype(text.size())).trimmed();
    if (trimmed.isEmpty()) return false;
    for (QChar c : trimmed)
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) return false;
    bool ok = false;
    trimmed.toDouble(&ok);
    return ok;
}

} // namespace veltar
