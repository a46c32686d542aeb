#pragma once
// Helpers over token strings (one UTF-16 unit per token; after constant
// extraction, the units 230..281 are constant references).

#include "engine/compiler/Expression.h"
#include "engine/compiler/Tokens.h"

#include <string>
#include <vector>

namespace veltar::ts {

using TokenString = std::u16string;

inline bool Is(const TokenString& s, int i, int token) {
    return i >= 0 && i < int(s.size()) && s[i] == token;
}
// Constant references exist only after constant extraction; callers before
// that step never see codes at or above 230 except digits.
inline bool IsConst(char16_t c) {
    return IsConstCode(c);
}
inline bool IsToken(char16_t c, const TokenSet& set) {
    return c < kTokenTableSize && set.test(c);
}
inline bool IsOpen(char16_t c) {
    return c == tk::LParen;
}
inline bool IsClose(char16_t c) {
    return c == tk::RParen;
}
bool IsAtom(char16_t c); // operand, constant, point, graph
bool IsBinary(char16_t c);
bool IsPostfix(char16_t c);
bool IsFunction(char16_t c); // needs arguments
bool IsComparisonOrLogical(char16_t c);

// Index of the bracket matching the '(' at `open`, or -1.
int MatchClose(const TokenString& s, int open);
// Index of the '(' matching the ')' at `close`, or -1.
int MatchOpen(const TokenString& s, int close);

// Top-level argument ranges [begin, end) inside the group whose '(' is at `open`.
struct Range {
    int begin;
    int end;
};
std::vector<Range> SplitArguments(const TokenString& s, int open);

// Wraps s[begin, end) in '(' ')'.
void Wrap(TokenString& s, int begin, int end);

} // namespace veltar::ts
