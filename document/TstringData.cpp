// The line store: the list and the writing operations.

#include "document/TstringData.h"

#include "engine/values/NumberText.h"

#include <utility>

namespace veltar {

namespace {

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// Each search resumes just past the text put in, so the replacement is never searched again and a
// `to` that contains `from` cannot loop.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::u16string FileForm(std::u16string_view text) {
    std::u16string form(text);
    ReplaceAll(form, u"·", u"*");
    ReplaceAll(form, u"×", u"&");
    ReplaceAll(form, u"°", u"degree");
    return form;
}

// A reader made by ReaderOf points at another store's lines. The first change copies the whole
// list, consumed lines included, so first_ keeps its meaning and the other store stays unchanged.
TextLines& TstringData::owned() {
    if (shared_) {
        lines_ = *shared_;
        shared_ = nullptr;
    }
    return lines_;
}

void TstringData::Insert(int index, std::u16string line) {
    TextLines& lines = owned();
    // The index counts only unconsumed lines, so first_ is added to reach the physical position.
    lines.insert(lines.begin() + std::ptrdiff_t(first_) + index, std::move(line));
}

void TstringData::Delete(int index) {
    TextLines& lines = owned();
    lines.erase(lines.begin() + std::ptrdiff_t(first_) + index);
}

void TstringData::Clear() {
    lines_.clear();
    // Dropping shared_ here lets Assign install its lines as the store's own.
    shared_ = nullptr;
    first_ = 0;
    wstr_.clear();
    wpos_ = 0;
}

void TstringData::Assign(TextLines lines) {
    Clear();
    lines_ = std::move(lines);
}

TextLines TstringData::Lines() const {
    return TextLines(list().begin() + std::ptrdiff_t(first_), list().end());
}

void TstringData::appendSeparated(char16_t separator, std::u16string_view text) {
    // The consumed part of wstr_ is cut off first so the new text follows what wstr() shows. For
    // example, wstr_ "12 ab" with wpos_ 3, then write("c"), gives "ab c".
    if (wpos_ > 0) {
        wstr_.erase(0, wpos_);
        wpos_ = 0;
    }
    if (!wstr_.empty()) wstr_ += separator;
    wstr_ += text;
}

void TstringData::write(std::u16string_view str) {
    appendSeparated(u' ', str);
}
void TstringData::WriteTab(std::u16string_view str) {
    appendSeparated(u'\t', str);
}
void TstringData::write(std::int32_t x) {
    // to_string yields only ASCII digits and a minus sign, so widening each char into a char16_t
    // is exact.
    write(Ascii(std::to_string(x)));
}
void TstringData::write(Extended x) {
    write(Ascii(FormatNumber(x)));
}
void TstringData::write(bool x) {
    write(x ? u"1" : u"0");
}

void TstringData::writeln() {
    // Copies wstr(), not wstr_, so text already consumed by reads is not written into the line.
    owned().push_back(std::u16string(wstr()));
    wstr_.clear();
    wpos_ = 0;
}

void TstringData::writeln(const TVeltarfunction& f) {
    writeln(FileForm(f.TextType));
}

} // namespace veltar
