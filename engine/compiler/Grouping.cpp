// Grouping normalisation: the rules that give juxtaposition its meaning
// ("sin 2x" is sin(2x), "x^2y" is x^(2y), "1/2x" is 1/(2x), "(a, b)" a pair).
// Runs on the token string after constant extraction.

#include "engine/compiler/CompilerInternal.h"

namespace veltar::detail {
namespace {

using namespace ts;

// These six functions are the only ones that accept a power between the name and the argument, as
// in "sin^2 x".
bool IsTrig(char16_t c) {
    return c == tk::Sin || c == tk::Cos || c == tk::Tan || c == tk::Sinh || c == tk::Cosh || c == tk::Tanh;
}
bool IsMark(char16_t c) {
    // Constant references share code units with token numbers, so each class test rules out a
    // constant before it looks in a token set.
    return !IsConst(c) && IsToken(c, Classes().derivativeMarks);
}
bool IsOneArg(char16_t c) {
    return !IsConst(c) && IsToken(c, Classes().oneArg);
}
bool IsImplicit(char16_t c) {
    return !IsConst(c) && IsToken(c, Classes().implicits);
}
bool IsPowerOrSubscript(char16_t c) {
    return c == tk::Power || c == tk::Subscript;
}

// These are the tokens that may stand in a juxtaposed run: RunEnd and RunStart extend over them,
// and also over whole groups.
bool IsFactor(char16_t c) {
    return IsAtom(c) || IsFunction(c) || IsMark(c) || IsPostfix(c) || IsImplicit(c);
}

void Erase(TokenString& s, int i) {
    s.erase(s.begin() + i);
}
void Insert(TokenString& s, int i, char16_t c) {
    s.insert(s.begin() + i, c);
}

// End of the operand written right after a function token at i: its derivative
// marks, a trigonometric power, and the argument group.  Returns the index of
// the argument group's '(' (or -1) through `groupOpen`.
int ApplicationEnd(const TokenString& s, int i, int& groupOpen) {
    // Example: for sin ^ 2 ( x ) with i = 0, j moves to 1, steps past '^' and the single exponent
    // token to 3, finds '(' there and returns 6, one past the ')'.
    int j = i + 1;
    while (j < int(s.size()) && IsMark(s[j])) ++j;
    if (IsTrig(s[i]) && Is(s, j, tk::Power)) {
        ++j;
        if (Is(s, j, tk::LParen)) {
            int close = MatchClose(s, j);
            // An exponent group with no matching ')' takes the rest of the string.
            j = close < 0 ? int(s.size()) : close + 1;
        } else if (j < int(s.size())) {
            ++j;
        }
    }
    groupOpen = Is(s, j, tk::LParen) ? j : -1;
    // A function with no argument group, or with an unmatched one, returns -1, and the caller
    // leaves it unwrapped.
    if (groupOpen < 0) return -1;
    int close = MatchClose(s, groupOpen);
    return close < 0 ? -1 : close + 1;
}

// Drops the space after a one-argument function or a subscript, so the operand joins the name, and
// puts a space after a parenthesised argument, so the group is set apart from what follows it.
void SpacesAroundOneArgFunctions(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i) {
        bool oneArg = IsOneArg(s[i]) && !Classes().plainDisplay.test(s[i]);
        if (!oneArg && s[i] != tk::Subscript) continue;
        if (Is(s, i + 1, tk::Space)) Erase(s, i + 1);
        if (oneArg && Is(s, i + 1, tk::LParen)) {
            int close = MatchClose(s, i + 1);
            if (close >= 0 && close + 1 < int(s.size()) && s[close + 1] != tk::Space)
                Insert(s, close + 1, tk::Space);
        }
    }
}

void InsignificantSpaces(TokenString& s) {
    // Scans backwards, so an erased space never shifts a position not yet visited.
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != tk::Space) continue;
        char16_t prev = i > 0 ? s[i - 1] : 0;
        char16_t next = i + 1 < int(s.size()) ? s[i + 1] : 0;
        bool afterName =
            i > 0 && (IsFunction(prev) || IsMark(prev) || prev == tk::Div || IsPowerOrSubscript(prev));
        // Spaces after a function name, a mark, '/', '^' or '_', and spaces before '_', '/' or
        // '^', carry no meaning and are dropped.
        bool beforeOperator = next == tk::Subscript || next == tk::Div || next == tk::Power;
        if (afterName || beforeOperator) Erase(s, i);
    }
    // Every string now ends in a space; RemoveSpaces drops it again, since it has no point token
    // after it.
    s.push_back(tk::Space);
}

void PairConstructors(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != tk::LParen) continue;
        // A group right after a function or a mark is an argument list, not a pair.
        if (i > 0 && (IsFunction(s[i - 1]) || IsMark(s[i - 1]))) continue;
        // A group with exactly two top-level arguments gets a CPS token in front of it, so "(a,
        // b)" becomes CPS(a, b); the backward scan keeps this insertion away from the positions
        // still to be visited.
        if (SplitArguments(s, i).size() == 2) Insert(s, i, tk::CPS);
    }
}

void TwoArgumentLog(TokenString& s) {
    for (int i = 0; i + 1 < int(s.size()); ++i)
        if (s[i] == tk::Log && s[i + 1] == tk::LParen && SplitArguments(s, i + 1).size() == 2)
            s[i] = tk::Log2;
}

// Wraps a run of factors; a run that is one group already stays as it is.
void WrapRun(TokenString& s, int begin, int end) {
    if (end <= begin) return;
    // A run that is exactly one matched group, such as (a+b), is not wrapped a second time.
    if (s[begin] == tk::LParen && MatchClose(s, begin) == end - 1) return;
    Wrap(s, begin, end);
}

void SubscriptOperands(TokenString& s) {
    const TokenClasses& k = Classes();
    for (int i = 1; i < int(s.size()); ++i)
        if (s[i] == tk::Subscript && (IsToken(s[i - 1], k.operands) || IsToken(s[i - 1], k.points)) &&
            !IsConst(s[i - 1]))
            WrapRun(s, i + 1, RunEnd(s, i + 1, true));
}

void PowerOperands(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i) {
        if (s[i] != tk::Power) continue;
        // After a trigonometric name, the exponent is one group or one atom, so in sin^2 x the x
        // stays the argument.
        if (i > 0 && IsTrig(s[i - 1])) {
            // The exponent of sin^2 x is the single next factor.
            int end = i + 1;
            if (Is(s, end, tk::LParen))
                end = MatchClose(s, end) + 1;
            else if (end < int(s.size()) && (IsAtom(s[end]) || IsConst(s[end])))
                ++end;
            // When no exponent follows ('^' at the end, or an unmatched group), nothing is
            // wrapped.
            if (end > i + 1) WrapRun(s, i + 1, end);
        } else {
            // The run stops at the next '^' or '_', so x^2y^3 wraps only 2y: x^(2y)^3.
            WrapRun(s, i + 1, RunEnd(s, i + 1, true));
        }
    }
}

void DivisorOperands(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i)
        if (s[i] == tk::Div) WrapRun(s, i + 1, RunEnd(s, i + 1, false));
}

void FunctionOperands(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i) {
        if (!IsFunction(s[i])) continue;
        int start = i + 1;
        while (start < int(s.size()) && IsMark(s[start])) ++start;
        // A trigonometric power is skipped (a group or one token, with one space after it
        // dropped), and the run after it becomes the argument.
        if (IsTrig(s[i]) && Is(s, start, tk::Power)) {
            int exponent = start + 1;
            int end = Is(s, exponent, tk::LParen) ? MatchClose(s, exponent) + 1 : exponent + 1;
            // An unmatched exponent group gives end 0, and an exponent past the string gives end
            // beyond its size; both are skipped.
            if (end <= exponent || end > int(s.size())) continue;
            if (Is(s, end, tk::Space)) Erase(s, end);
            WrapRun(s, end, RunEnd(s, end, false));
        } else if (Is(s, start, tk::LParen) && !IsOneArg(s[i])) {
            continue; // a function of several arguments takes exactly its group
        } else {
            // Marks are skipped, and the run that follows becomes the argument, so "sin 2x"
            // becomes sin(2x).
            WrapRun(s, start, RunEnd(s, start, false));
        }
    }
}

void WrapApplications(TokenString& s) {
    // Scans backwards, so inner applications are wrapped before the ones around them; each
    // function together with its marks, power and argument group becomes one group.
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (!IsFunction(s[i])) continue;
        int groupOpen = -1;
        int end = ApplicationEnd(s, i, groupOpen);
        if (end < 0) continue;
        if (IsToken(s[i], Classes().variadic)) {
            std::vector<Range> args = SplitArguments(s, groupOpen);
            // Each argument of a variadic function is wrapped on its own, last to first, so the
            // ranges still to be wrapped keep their positions; the two brackets added per argument
            // move end.
            for (auto a = args.rbegin(); a != args.rend(); ++a) Wrap(s, a->begin, a->end);
            end += 2 * int(args.size());
        }
        Wrap(s, i, end);
    }
}

TokenString Slice(const TokenString& s, Range r) {
    return s.substr(r.begin, r.end - r.begin);
}

// case(p1, x1, p2, x2, ..[, d]) -> caseno(execno(p1, p2, ..), x1, x2, .., d)
void RewriteCase(TokenString& s) {
    // Scans backwards, so a case nested in an argument sits at a higher index and is rewritten
    // first.
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != tk::Case || !Is(s, i + 1, tk::LParen)) continue;
        int close = MatchClose(s, i + 1);
        if (close < 0) continue;
        std::vector<Range> args = SplitArguments(s, i + 1);
        // An odd argument count leaves the last argument as the default, and an even count uses
        // (False); example: case(p1, x1, d) becomes caseno((execno(p1)), x1, d).
        std::size_t pairs = args.size() / 2;
        TokenString conditions, values;
        for (std::size_t k = 0; k < pairs; ++k) {
            if (k) conditions += tk::Comma;
            conditions += Slice(s, args[2 * k]);
            values += tk::Comma;
            values += Slice(s, args[2 * k + 1]);
        }
        TokenString fallback =
            args.size() % 2 ? Slice(s, args.back()) : TokenString{tk::LParen, tk::False, tk::RParen};
        TokenString rewritten{tk::Caseno, tk::LParen, tk::LParen, tk::Execno, tk::LParen};
        rewritten += conditions;
        rewritten += {tk::RParen, tk::RParen};
        rewritten += values;
        rewritten += tk::Comma;
        rewritten += fallback;
        rewritten += tk::RParen;
        s.replace(i, close + 1 - i, rewritten);
    }
}

void WrapSubscripts(TokenString& s) {
    // Scans backwards; a subscript whose left token is a bracket is left alone.
    for (int i = int(s.size()) - 1; i >= 1; --i) {
        if (s[i] != tk::Subscript || s[i - 1] == tk::RParen || s[i - 1] == tk::LParen) continue;
        // The right operand is a group, or else the single next token; an unmatched group gives
        // end 0 and is skipped.
        int end = Is(s, i + 1, tk::LParen) ? MatchClose(s, i + 1) + 1 : i + 2;
        if (end <= i + 1 || end > int(s.size())) continue;
        TokenString operand = s.substr(i + 1, end - i - 1);
        if (operand.front() != tk::LParen) operand = char16_t(tk::LParen) + operand + char16_t(tk::RParen);
        // a_b becomes ((a)_(b)), and a right operand that is already a group keeps its own
        // brackets.
        TokenString rewritten{tk::LParen, tk::LParen, s[i - 1], tk::RParen, tk::Subscript};
        rewritten += operand;
        rewritten += tk::RParen;
        s.replace(i - 1, end - (i - 1), rewritten);
    }
}

void DividendOperands(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i)
        if (s[i] == tk::Div) WrapRun(s, RunStart(s, i), i);
}

void RemoveSpaces(TokenString& s) {
    const TokenSet& points = Classes().points;
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != tk::Space) continue;
        // Only a space between two point tokens that are not constants survives; every other
        // space, including the trailing one, is erased.
        bool betweenPoints = i > 0 && i + 1 < int(s.size()) && IsToken(s[i - 1], points) &&
                             IsToken(s[i + 1], points) && !IsConst(s[i - 1]) && !IsConst(s[i + 1]);
        if (!betweenPoints) Erase(s, i);
    }
}

} // namespace

// Returns the exclusive end of the run that starts at begin, or begin itself when that token is
// not a factor; an unmatched '(' takes the run to the end of the string.
int RunEnd(const TokenString& s, int begin, bool stopAtPower) {
    int i = begin;
    while (i < int(s.size())) {
        char16_t c = s[i];
        if (c == tk::LParen) {
            int close = MatchClose(s, i);
            if (close < 0) return int(s.size());
            i = close + 1;
        } else if (IsPowerOrSubscript(c)) {
            if (stopAtPower) break;
            ++i;
        } else if (IsFactor(c)) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

// Mirrors RunEnd backwards and returns the first index of the run that ends before end; an
// unmatched ')' gives 0.
int RunStart(const TokenString& s, int end) {
    int i = end;
    while (i > 0) {
        char16_t c = s[i - 1];
        if (c == tk::RParen) {
            int open = MatchOpen(s, i - 1);
            if (open < 0) return 0;
            i = open;
        } else if (IsFactor(c) || IsPowerOrSubscript(c)) {
            --i;
        } else {
            break;
        }
    }
    return i;
}

// The order matters: pairs and log are found before groups are added, powers are wrapped before
// divisors and function arguments take them in, applications are wrapped before dividends, and
// spaces go only after every run scan has seen them.
void NormalizeGrouping(TokenString& s) {
    SpacesAroundOneArgFunctions(s);
    InsignificantSpaces(s);
    PairConstructors(s);
    TwoArgumentLog(s);
    SubscriptOperands(s);
    PowerOperands(s);
    DivisorOperands(s);
    FunctionOperands(s);
    WrapApplications(s);
    RewriteCase(s);
    WrapSubscripts(s);
    DividendOperands(s);
    RemoveSpaces(s);
}

} // namespace veltar::detail
