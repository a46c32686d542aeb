/*
 * Classifies token codes, ruling out constant references first, and walks the bracket structure of
 * token strings: it finds matching brackets, splits a group at its top-level commas and wraps a
 * range in brackets. The grouping and postfix passes call these on strings they edit in place.
 */
#include "engine/compiler/TokenString.h"

namespace veltar::ts {

bool IsAtom(char16_t c) {
    if (IsConst(c)) return true;
    const TokenClasses& k = Classes();
    return IsToken(c, k.operands) || IsToken(c, k.points) || IsToken(c, k.graphs);
}

bool IsBinary(char16_t c) {
    return !IsConst(c) && IsToken(c, Classes().binary);
}
bool IsPostfix(char16_t c) {
    return !IsConst(c) && IsToken(c, Classes().postfix);
}
bool IsFunction(char16_t c) {
    return !IsConst(c) && IsToken(c, Classes().needsArguments);
}

bool IsComparisonOrLogical(char16_t c) {
    const TokenClasses& k = Classes();
    return !IsConst(c) && (IsToken(c, k.comparisons) || IsToken(c, k.logical));
}

int MatchClose(const TokenString& s, int open) {
    int depth = 0;
    // Counting starts at open itself, so its '(' sets the depth to 1.
    for (int i = open; i < int(s.size()); ++i) {
        if (s[i] == tk::LParen)
            ++depth;
        else if (s[i] == tk::RParen && --depth == 0)
            return i;
    }
    return -1;
}

int MatchOpen(const TokenString& s, int close) {
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        if (s[i] == tk::RParen)
            ++depth;
        else if (s[i] == tk::LParen && --depth == 0)
            return i;
    }
    return -1;
}

std::vector<Range> SplitArguments(const TokenString& s, int open) {
    std::vector<Range> args;
    int close = MatchClose(s, open);
    if (close < 0) return args;
    int depth = 0;
    int start = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (s[i] == tk::LParen)
            ++depth;
        else if (s[i] == tk::RParen)
            --depth;
        else if (s[i] == tk::Comma && depth == 0) {
            args.push_back({start, i});
            start = i + 1;
        }
    }
    // An empty group "()" yields no arguments, while "(a,)" yields two, the second one empty.
    if (start < close || !args.empty()) args.push_back({start, close});
    return args;
}

void Wrap(TokenString& s, int begin, int end) {
    // The ')' goes in first, so begin is still valid for the '('; afterwards the old end lies two
    // places later.
    s.insert(s.begin() + end, char16_t(tk::RParen));
    s.insert(s.begin() + begin, char16_t(tk::LParen));
}

} // namespace veltar::ts
