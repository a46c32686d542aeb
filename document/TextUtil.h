#pragma once
// Small text helpers shared by the document layer: trimming as the line store
// does it, prefix tests, and the conversions between the engine's UTF-16
// strings and QString.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace veltar {

// Blanks and control characters: every code up to U+0020.
constexpr bool IsBlankOrControl(char16_t c) {
    return c <= u' ';
}

std::u16string_view TrimBlanks(std::u16string_view text);
bool StartsWith(std::u16string_view text, std::u16string_view prefix);
// Prefix test without regard to letter case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}
inline std::u16string FromQString(QStringView text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

} // namespace veltar
