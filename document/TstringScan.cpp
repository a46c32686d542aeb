// The line store: moving between sections and the number-format conversion.

#include "document/TextUtil.h"
#include "document/TstringData.h"

namespace veltar {

namespace {

constexpr std::u16string_view kSeparatorPrefix = u"--------";

// "Begins with" of a section search: trimmed, without regard to letter case.
bool LineBeginsWith(std::u16string_view line, std::u16string_view prefix) {
    return StartsWithNoCase(TrimBlanks(line), prefix);
}

bool IsDigitOneToNine(char16_t c) {
    return c >= u'1' && c <= u'9';
}

} // namespace

// readln runs before the test, so the matching line is consumed too. Because empty() stops at
// fewer than two lines, the last line is never consumed here.
void TstringData::readUntil(std::u16string_view x) {
    for (;;) {
        const std::u16string token = readdata(u"");
        readln();
        if (StartsWith(token, x) || empty()) return;
    }
}

bool TstringData::EqualBlockStr() const {
    return StartsWith(wstr(), kSeparatorPrefix);
}

int TstringData::searchindex(std::u16string_view Indexname) const {
    // Both the separator line i and the title line i+1 must exist.
    for (int i = 0; Count() - i >= 2; ++i) {
        if (!LineBeginsWith(Get(i), kSeparatorPrefix) || !LineBeginsWith(Get(i + 1), Indexname)) continue;
        const int values = i + 2;
        // The section's first line must exist and must not be another separator. For example,
        // "--------", "Graph", "--------" gives -1.
        return values < Count() && !LineBeginsWith(Get(values), kSeparatorPrefix) ? values : -1;
    }
    return -1;
}

void TstringData::changeperiodto(char16_t decimalChar, char16_t listChar) {
    // With "." as the decimal character, the text already has the program's format.
    if (decimalChar == u'.') return;
    if (Count() > 1 && Get(1).find(u',') == std::u16string::npos) {
        for (int i = 4; i < Count(); ++i) {
            std::u16string line = Get(i);
            for (std::size_t k = 0; k + 1 < line.size(); ++k) {
                if (line[k] == u',')
                    line[k] = listChar;
                else if (line[k] == u'.' && IsDigitOneToNine(line[k + 1]))
                    line[k] = decimalChar;
            }
            Put(i, std::move(line));
        }
    }
    // The lines may have changed, so any open line is discarded.
    wstr_.clear();
    wpos_ = 0;
}

void TstringData::changeperiodfrom(char16_t decimalChar, char16_t listChar) {
    if (decimalChar == u'.') return;
    for (int i = 1; i < Count(); ++i) {
        std::u16string line = Get(i);
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            if (line[k] == decimalChar)
                line[k] = u'.';
            else if (line[k] == listChar)
                line[k] = u',';
        }
        Put(i, std::move(line));
    }
    wstr_.clear();
    wpos_ = 0;
}

} // namespace veltar
