// The line store: reading values from the current line.

#include "document/TextUtil.h"
#include "document/TstringData.h"

#include "engine/values/NumberText.h"

#include <limits>
#include <optional>

namespace veltar {

namespace {

// Takes an optional sign and at least one digit, so an empty token or a lone sign gives nullopt.
// The value is accumulated in 64 bits.
std::optional<std::int32_t> ParseInteger(std::u16string_view token) {
    std::size_t pos = token.empty() || (token[0] != u'+' && token[0] != u'-') ? 0 : 1;
    const bool negative = pos == 1 && token[0] == u'-';
    if (pos == token.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; pos < token.size(); ++pos) {
        if (token[pos] < u'0' || token[pos] > u'9') return std::nullopt;
        value = value * 10 + (token[pos] - u'0');
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return std::int32_t(value);
}

std::optional<Extended> ParseExtended(std::u16string_view token) {
    std::string ascii;
    ascii.reserve(token.size());
    for (char16_t c : token) {
        // Any character above ASCII rejects the token before ParseNumber sees it. For the rest,
        // narrowing to char is exact.
        if (c > 0x7F) return std::nullopt;
        ascii += char(c);
    }
    return ParseNumber(ascii);
}

} // namespace

// The line is copied into wstr's own buffer, which is kept from line to line.
void TstringData::open() {
    if (Count() > 0)
        wstr_ = Get(0);
    else
        wstr_.clear();
    wpos_ = 0;
}

// The reader shares the lines and starts at the store's read position. Its wstr stays empty until
// open or readln is called.
TstringData TstringData::ReaderOf(const TstringData& store) {
    TstringData reader;
    reader.shared_ = &store.list();
    reader.first_ = store.first_;
    return reader;
}

void TstringData::readln() {
    if (Count() > 0) {
        // Release the consumed line's text of an own list: a reader keeps bounded memory.
        if (!shared_) std::u16string().swap(lines_[first_]);
        ++first_;
    }
    open();
}

// Leading blanks and control characters are skipped, and the token ends only at a space, so a TAB
// stays inside it. For example, "  12 3.5" gives "12" and leaves "3.5". An exhausted line gives an
// empty token, which fails to parse and so yields the default.
std::u16string_view TstringData::takeToken() {
    while (wpos_ < wstr_.size() && IsBlankOrControl(wstr_[wpos_])) ++wpos_;
    const std::size_t blank = wstr_.find(u' ', wpos_);
    const std::size_t end = blank == std::u16string::npos ? wstr_.size() : blank;
    const std::u16string_view token = std::u16string_view(wstr_).substr(wpos_, end - wpos_);
    wpos_ = blank == std::u16string::npos ? wstr_.size() : blank + 1;
    return token;
}

std::int32_t TstringData::readdata(std::int32_t x) {
    return ParseInteger(takeToken()).value_or(x);
}
Extended TstringData::readdata(Extended x) {
    return ParseExtended(takeToken()).value_or(x);
}
bool TstringData::readdata(bool x) {
    // Goes through the integer reader, so "2" reads as true and a token that does not parse keeps
    // x.
    return readdata(std::int32_t(x ? 1 : 0)) != 0;
}

// Blanks do not end this token. For example, "ab cd\tef" gives "ab cd", and the next call gives
// "ef".
std::u16string TstringData::readdata(std::u16string_view) {
    const std::size_t tab = wstr_.find(u'\t', wpos_);
    const std::size_t end = tab == std::u16string::npos ? wstr_.size() : tab;
    const std::u16string_view text = std::u16string_view(wstr_).substr(wpos_, end - wpos_);
    wpos_ = tab == std::u16string::npos ? wstr_.size() : tab + 1;
    return std::u16string(TrimBlanks(text));
}

char16_t TstringData::readdata(char16_t x) {
    return wpos_ < wstr_.size() ? wstr_[wpos_++] : x;
}

} // namespace veltar
