/*
 * Trims blanks and control characters from both ends of a UTF-16 view without copying, and tests
 * prefixes either exactly or, through a QStringView over the same characters, without regard to
 * letter case.
 */
#include "document/TextUtil.h"

#include <QStringView>

namespace veltar {

std::u16string_view TrimBlanks(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankOrControl(text[begin])) ++begin;
    while (end > begin && IsBlankOrControl(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
    return text.starts_with(prefix);
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    const QStringView view(text.data(), qsizetype(text.size()));
    return view.startsWith(QStringView(prefix.data(), qsizetype(prefix.size())), Qt::CaseInsensitive);
}

} // namespace veltar
