#include "app/ArgumentText.h"

#include <QString>

namespace veltar {

std::u16string EngineText(std::string_view utf8) {
    QString text = QString::fromUtf8(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    text.replace(QChar(0x03B8), QLatin1Char('@'));
    return text.toStdU16String();
}

std::string TerminalText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size())).toStdString();
}

} // namespace veltar
