/*
 * Converts text between the command line's UTF-8 and the engine's UTF-16 one code point at a time.
 * Malformed input never fails: it becomes U+FFFD. On the way in, θ is renamed to '@'.
 */
#include "app/ArgumentText.h"

namespace veltar {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that `lead` starts, or 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Leads 0x80..0xC1 are continuation bytes or would start overlong two-byte forms, and 0xF5 and
    // up would exceed U+10FFFF, so they start nothing.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

// The code point of the UTF-8 sequence at `at` (advanced past it), or
// U+FFFD for an invalid byte (advanced by one): overlong forms, surrogates
// and code points beyond U+10FFFF are invalid.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = SequenceLength(lead);
    // A truncated sequence gives one U+FFFD per byte: for E2 82 at the end, E2 fails here and 82
    // then fails as a lead of length 0.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4. For
    // example, C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            // Advancing by one only, so the byte that broke the sequence is read again as a lead
            // of its own.
            ++at;
            return kReplacement;
        }
        code = code << 6 | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return code;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(char16_t(code));
        return;
    }
    // Example pair: U+1F600 minus 0x10000 is 0xF600, giving D800 + 0x3D = D83D and DC00 + 0x200 =
    // DE00.
    code -= 0x10000;
    out.push_back(char16_t(0xD800 + (code >> 10)));
    out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | code >> 6));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | code >> 12));
        out.push_back(char(0x80 | (code >> 6 & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | code >> 18));
        out.push_back(char(0x80 | (code >> 12 & 0x3F)));
        out.push_back(char(0x80 | (code >> 6 & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

} // namespace

std::u16string EngineText(std::string_view utf8) {
    std::u16string text;
    // Each input byte yields at most one UTF-16 unit (four bytes make two), so this is an upper
    // bound.
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = DecodeOne(utf8, at);
        AppendUtf16(text, code == U'θ' ? U'@' : code);
    }
    return text;
}

std::string TerminalText(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A pair is joined only when a low half follows a high half; a lone or reversed half
        // becomes U+FFFD.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(utf8, 0x10000 + (char32_t(c - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            AppendUtf8(utf8, IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : c);
        }
    }
    return utf8;
}

} // namespace veltar
