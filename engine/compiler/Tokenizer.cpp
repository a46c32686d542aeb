// Algorithm of the tokenizer: user text -> token string.  The cursor (1-based)
// follows every deletion and insertion so that the calculator keeps the caret
// on the same character.

#include "engine/compiler/Compiler.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string_view>
#include <utility>
#include <vector>

namespace veltar {
namespace {

using Text = std::u16string;

void EraseAt(Text& s, std::size_t pos, std::size_t count, int& cursor) {
    s.erase(pos, count);
    // The cursor is 1-based, so cursor > pos means the caret is after character pos; a caret
    // inside the erased span lands at pos. Example: cursor 5 with 2 units erased at pos 2 gives 3.
    if (cursor > int(pos)) cursor = std::max(int(pos), cursor - int(count));
}

void InsertAt(Text& s, std::size_t pos, std::u16string_view what, int& cursor) {
    s.insert(pos, what);
    // A caret at or before pos stays where it is.
    if (cursor > int(pos)) cursor += int(what.size());
}

// Replaces every occurrence, scanning left to right over the text as it is
// being rewritten (occurrences created by a replacement are not rescanned).
// True when something was replaced.
bool ReplaceAll(Text& s, std::u16string_view from, std::u16string_view to, int& cursor) {
    std::size_t pos = 0;
    bool replaced = false;
    while ((pos = s.find(from, pos)) != Text::npos) {
        EraseAt(s, pos, from.size(), cursor);
        InsertAt(s, pos, to, cursor);
        // Skipping past the inserted text keeps a replacement that contains `from` from being
        // replaced again.
        pos += to.size();
        replaced = true;
    }
    return replaced;
}

// The characters and pairs of adjacent characters a text holds, hashed into
// small bit sets: a pattern whose first character or first pair is missing
// cannot occur in the text, so its search is skipped.  Most texts hold none
// of the replaced spellings, and one pass over the text then replaces a
// search per spelling.
class PatternFilter {
public:
    explicit PatternFilter(const Text& s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Only the low 8 bits of a character are kept, so colliding characters can only cause
            // a needless search, never a skipped one.
            singles_.set(s[i] & kSingleMask);
            if (i + 1 < s.size()) pairs_.set(PairHash(s[i], s[i + 1]));
        }
    }
    bool mayHold(std::u16string_view pattern) const {
        // A one-character pattern is tested against the single characters, and a longer pattern
        // against its first pair.
        return pattern.size() == 1 ? singles_.test(pattern[0] & kSingleMask)
                                   : pairs_.test(PairHash(pattern[0], pattern[1]));
    }

private:
    static constexpr unsigned kSingleMask = 0xFF;
    static constexpr unsigned kPairMask = 0xFFF;
    static unsigned PairHash(char16_t a, char16_t b) { return (unsigned(a) * 31u + unsigned(b)) & kPairMask; }

    std::bitset<kSingleMask + 1> singles_;
    std::bitset<kPairMask + 1> pairs_;
};

void RemoveOutsideBmpAndLeadingSpaces(Text& s, int& cursor) {
    // Surrogate units, the halves of characters outside the BMP, are erased from the back, so
    // indices still to be checked stay valid.
    for (std::size_t i = s.size(); i-- > 0;)
        if (s[i] >= 0xD800 && s[i] <= 0xDFFF) EraseAt(s, i, 1, cursor);
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == u' ') ++lead;
    if (lead) EraseAt(s, 0, lead, cursor);
}

void ApplyReplacements(Text& s, int& cursor) {
    while (s.find(u"  ") != Text::npos) ReplaceAll(s, u"  ", u" ", cursor);
    static const std::array<std::pair<const char16_t*, const char16_t*>, 22> table = {{
        {u"Vcos", u"Ptan"},
        {u"gcm", u"gcd"},
        {u"Igr", u"Intgr"},
        {u"pressed", u"Pressed"},
        {u"PRESSED", u"Pressed"},
        {u"\uFF97", u"×"},
        {u"\uFF77", u"·"},
        {u"*", u"·"},
        {u"&", u"×"},
        {u"degree", u"°"},
        {u"\uFF70", u"°"},
        {u"step(", u"stepsize("},
        {u"Step(", u"stepsize("},
        {u"Stepsize(", u"stepsize("},
        {u"・", u"·"},
        {u"Asin", u"arcsin"},
        {u"Acos", u"arccos"},
        {u"Atan", u"arctan"},
        {u"sol(", u"solv("},
        {u"θ", u"@"},
        {u"π", u"Pi"},
        {u"√", u"Sqrt"},
    }};
    PatternFilter filter(s);
    for (const auto& [from, to] : table)
        if (filter.mayHold(from) && ReplaceAll(s, from, to, cursor)) filter = PatternFilter(s);
}

bool StartsAt(const Text& s, int pos, std::u16string_view word) {
    // pos is checked first, since a compare at a negative position converted to size_t would be
    // out of range.
    return pos >= 0 && s.compare(std::size_t(pos), word.size(), word) == 0 && pos + word.size() <= s.size();
}

bool InsideComponentException(const Text& s, int upper) {
    // upper is the index of the capital letter; nPr and nCr are checked from one place earlier,
    // since their capital is the middle letter.
    return StartsAt(s, upper - 1, u"nPr") || StartsAt(s, upper - 1, u"nCr") || StartsAt(s, upper, u"Crad") ||
           StartsAt(s, upper, u"Irad") || StartsAt(s, upper, u"True") || StartsAt(s, upper, u"Pro") ||
           StartsAt(s, upper, u"Pre") || StartsAt(s, upper, u"Qrtl");
}

// "Px" means "P.x": a component letter right after a capital letter.
void InsertComponentDots(Text& s, int& cursor) {
    // Scans backwards, so an inserted dot does not shift unvisited characters: "Px" becomes "P.x",
    // while "Crad" or "nPr" stay as they are.
    for (int i = int(s.size()) - 1; i >= 1; --i) {
        char16_t c = s[i];
        char16_t before = s[i - 1];
        if ((c == u'x' || c == u'y' || c == u'r') && before >= u'A' && before <= u'Z' &&
            !InsideComponentException(s, i - 1))
            InsertAt(s, i, u".", cursor);
    }
}

bool FollowsUserFunctionName(const Text& s, int primeStart) {
    if (primeStart < 1) return false;
    char16_t c = s[primeStart - 1];
    if (c == u'f' || c == u'g' || c == u'h') return true;
    // Primes are kept only after f, g or h, or after f1..f5.
    return c >= u'1' && c <= u'5' && primeStart >= 2 && s[primeStart - 2] == u'f';
}

void NormalisePrimes(Text& s, int& cursor) {
    while (s.find(u"'''") != Text::npos) ReplaceAll(s, u"'''", u"''", cursor);
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != u'\'') continue;
        int start = (i >= 1 && s[i - 1] == u'\'') ? i - 1 : i;
        if (!FollowsUserFunctionName(s, start)) EraseAt(s, start, i - start + 1, cursor);
        // Jumping to start keeps the first prime of a pair from being visited again.
        i = start;
    }
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == u'\'') ++lead;
    if (lead) EraseAt(s, 0, lead, cursor);
}

// Candidate tokens per first character, in token-number order: a table for
// the ASCII letters, where nearly every name begins, and a sorted list for the
// few others (a table over all 65 536 characters would cost 1.5 MB at start).
class TokenCandidates {
public:
    TokenCandidates() {
        // Tokens are appended in increasing number, so MatchAt takes the lowest-numbered token
        // whose name matches, not necessarily the longest one.
        for (int t = 1; t <= kTokenCount; ++t) {
            const std::u16string_view name = TokenName(t);
            if (name.empty()) continue;
            if (name[0] < ascii_.size()) {
                ascii_[name[0]].push_back(t);
                continue;
            }
            auto at = std::lower_bound(others_.begin(), others_.end(), name[0], FirstBelow);
            // Insertion at the lower bound keeps others_ sorted by first character, which lookup
            // by binary search needs.
            if (at == others_.end() || at->first != name[0]) at = others_.insert(at, {name[0], {}});
            at->second.push_back(t);
        }
    }
    const std::vector<int>& of(char16_t c) const {
        if (c < ascii_.size()) return ascii_[c];
        const auto at = std::lower_bound(others_.begin(), others_.end(), c, FirstBelow);
        // A character that starts no token name gets the empty none_ list.
        return at != others_.end() && at->first == c ? at->second : none_;
    }

private:
    using Entry = std::pair<char16_t, std::vector<int>>;
    static bool FirstBelow(const Entry& e, char16_t c) { return e.first < c; }

    std::array<std::vector<int>, 128> ascii_{};
    std::vector<Entry> others_;
    std::vector<int> none_;
};

const std::vector<int>& CandidatesFor(char16_t c) {
    // The table is built once, on first use.
    static const TokenCandidates candidates;
    return candidates.of(c);
}

bool Skipped(int token, const Text& s, std::size_t after) {
    char16_t next = after < s.size() ? s[after] : u'\0';
    // Each of these tokens is rejected by what follows it: Y1 before a digit, Y1 + 1 before '0',
    // and PrimH - 2..PrimH or PointComponent unless '(' follows; the next candidate is then tried.
    if (token == tk::Y1) return next >= u'0' && next <= u'9';
    if (token == tk::Y1 + 1) return next == u'0';
    if (token >= tk::PrimH - 2 && token <= tk::PrimH) return next != u'(';
    if (token == tk::PointComponent) return next != u'(';
    return false;
}

int MatchAt(const Text& s, std::size_t pos) {
    for (int t : CandidatesFor(s[pos])) {
        std::u16string_view name = TokenName(t);
        if (s.compare(pos, name.size(), name) == 0 && !Skipped(t, s, pos + name.size())) return t;
    }
    // 0 means that no token name starts at pos.
    return 0;
}

int TokenNamed(const std::u16string& name) {
    // A linear search over all the names, returning 0 when none is equal.
    for (int t = 1; t <= kTokenCount; ++t)
        if (TokenName(t) == name) return t;
    return 0;
}

} // namespace

TokenizeResult TokenizeText(std::u16string text, int& cursor, const TokenSet& allowed,
                            const std::u16string& renameFrom, const std::u16string& renameTo) {
    RemoveOutsideBmpAndLeadingSpaces(text, cursor);
    ApplyReplacements(text, cursor);
    InsertComponentDots(text, cursor);
    NormalisePrimes(text, cursor);

    const bool renaming = renameFrom != kNoRename;
    const int renameToken = renaming ? TokenNamed(renameTo) : 0;
    TokenizeResult result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        int token = MatchAt(text, pos);
        // Text that no token matches gives one Error token, and the rest of the text is copied
        // unchanged into the canonical text.
        if (token == 0) {
            result.dispType.push_back(char16_t(tk::Error));
            result.canonicalText += text.substr(pos);
            break;
        }
        std::u16string_view name = TokenName(token);
        std::size_t matched = name.size();
        // The rename applies only when the matched name is renameFrom, the token is allowed and
        // renameTo names a token; the canonical text then gets the new name.
        if (renaming && name == renameFrom && allowed.test(token) && renameToken) {
            token = renameToken;
            name = TokenName(token);
        }
        std::size_t outStart = result.canonicalText.size();
        result.dispType.push_back(char16_t(token));
        result.canonicalText += name;
        // The caret inside or right after the matched span marks this token.
        if (cursor > int(pos) && cursor <= int(pos + matched)) result.tokenAtCursor = token;
        // A caret past the renamed name moves by the change in length; example: matched 1 unit,
        // new name 3 units, outStart 4, cursor 7 gives 9.
        if (name.size() != matched && cursor > int(outStart + matched))
            cursor += int(name.size()) - int(matched);
        pos += matched;
    }
    return result;
}

} // namespace veltar
