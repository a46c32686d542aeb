#include "document/PointForms.h"

#include "document/TstringData.h"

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

} // namespace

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
