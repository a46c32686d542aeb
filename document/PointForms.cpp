#include "document/PointForms.h"

#include "document/TstringData.h"

#include <utility>

namespace veltar {

namespace {

// Sets `inner` to the E of a text "(E)" + suffix whose first bracket closes
// right before the suffix; false when the text has another form.
bool InnerOf(std::u16string_view text, std::u16string_view suffix, std::u16string_view& inner) {
    if (text.size() < suffix.size() + 2 || text.front() != u'(' || !text.ends_with(suffix)) return false;
    const std::size_t close = text.size() - suffix.size(); // the bracket that the suffix begins with
    int depth = 0;
    for (std::size_t i = 0; i < close; ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return false; // "(A).x+(B).x"
    }
    inner = text.substr(1, close - 1);
    return true;
}

// A list "a,b" written without brackets is a vector only in brackets.
bool HasTopLevelComma(std::u16string_view text) {
    int depth = 0;
    for (char16_t c : text) {
        if (c == u'(' || c == u'[')
            ++depth;
        else if (c == u')' || c == u']')
            --depth;
        else if (c == ListChar && depth == 0)
            return true;
    }
    return false;
}

std::u16string_view Trimmed(std::u16string_view text) {
    const auto first = text.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

// The list separator at the top level inside an outer bracket that spans the
// whole text, or npos ("(a),(b)" is no one bracket).
std::size_t SeparatorInBracket(std::u16string_view text) {
    if (text.size() < 2 || text.front() != u'(' || text.back() != u')') return std::u16string_view::npos;
    int depth = 0;
    std::size_t separator = std::u16string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'(' || c == u'[')
            ++depth;
        else if (c == u')' || c == u']')
            --depth;
        else if (c == ListChar && depth == 1 && separator == std::u16string_view::npos)
            separator = i;
        if (depth == 0 && i + 1 < text.size()) return std::u16string_view::npos;
    }
    return separator;
}

} // namespace

PointComponents ComponentsOfVector(std::u16string_view pV) {
    const std::u16string_view v = Trimmed(pV);
    if (v.empty()) return {};
    const std::size_t separator = SeparatorInBracket(v);
    if (separator != std::u16string_view::npos)
        return {std::u16string(Trimmed(v.substr(1, separator - 1))),
                std::u16string(Trimmed(v.substr(separator + 1, v.size() - separator - 2)))};
    const std::u16string e(v);
    return {u"(" + e + u").x", u"(" + e + u").y"};
}

std::u16string WithCapitalRoots(std::u16string text) {
    for (const auto& [from, to] : {std::pair{u"sqrt", u"Sqrt"}, std::pair{u"cbrt", u"Cbrt"}}) {
        const std::u16string_view f(from), t(to);
        for (std::size_t at = text.find(f); at != std::u16string::npos; at = text.find(f, at + t.size()))
            text.replace(at, f.size(), t);
    }
    return text;
}

std::u16string VectorFromComponents(std::u16string_view px, std::u16string_view py) {
    std::u16string_view ex, ey;
    if (InnerOf(px, u").x", ex) && InnerOf(py, u").y", ey) && ex == ey)
        return HasTopLevelComma(ex) ? u"(" + std::u16string(ex) + u")" : std::u16string(ex);
    if (px.empty() && py.empty()) return {};
    std::u16string vector = u"(";
    vector.append(px).append(1, ListChar).append(py).append(u")");
    return vector;
}

} // namespace veltar
