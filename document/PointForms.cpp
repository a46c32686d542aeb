#include "document/PointForms.h"

#include "document/TstringData.h"

namespace veltar {

namespace {

// Sets `inner` to the E of a text "(E)" + suffix; false when the text has another form.
bool InnerOf(std::u16string_view text, std::u16string_view suffix, std::u16string_view& inner) {
    if (text.size() < suffix.size() + 2 || text.front() != u'(' || !text.ends_with(suffix)) return false;
    inner = text.substr(1, text.size() - suffix.size() - 1);
    return true;
}

} // namespace

std::u16string VectorFromComponents(std::u16string_view px, std::u16string_view py) {
    std::u16string_view ex, ey;
    if (InnerOf(px, u").x", ex) && InnerOf(py, u").y", ey) && ex == ey) return std::u16string(ex);
    if (px.empty() && py.empty()) return {};
    std::u16string vector = u"(";
    vector.append(px).append(1, ListChar).append(py).append(u")");
    return vector;
}

} // namespace veltar
