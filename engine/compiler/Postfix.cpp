// The last steps of the compiler: the special forms are cut into header and
// body, and the infix operators become postfix by precedence.

#include "engine/compiler/CompileMessages.h"
#include "engine/compiler/CompilerInternal.h"

namespace veltar::detail {
namespace {

using namespace ts;

// A higher number binds tighter, and comparisons sit at 3, between + and and; 0 means the token is
// not an infix operator.
int Precedence(char16_t c) {
    switch (c) {
    case tk::Power:
    case tk::SwappedPower:
        return 7;
    case tk::Subscript:
        return 6;
    case tk::Scale:
    case tk::Mul:
    case tk::Div:
    case tk::Mod:
        return 5;
    case tk::Plus:
    case tk::Minus:
        return 4;
    case tk::And:
        return 2;
    case tk::Or:
        return 1;
    default:
        return IsToken(c, Classes().comparisons) ? 3 : 0;
    }
}

int ExpectedArguments(char16_t form) {
    // cof and solv take two arguments, and every other special form takes four.
    return form == tk::Cof || form == tk::Solv ? 2 : 4;
}

TokenString Piece(const TokenString& s, Range r) {
    return s.substr(r.begin, r.end - r.begin);
}

} // namespace

bool SpecialForms(CompileJob& job) {
    TokenString& s = job.s;
    for (int i = 0; i < int(s.size()); ++i) {
        char16_t form = s[i];
        if (IsConst(form) || !Classes().specialForms.test(form)) continue;
        // A special form follows its argument group, so a form not right after ')' gets no
        // arguments and fails as having too few.
        int open = i > 0 && s[i - 1] == tk::RParen ? MatchOpen(s, i - 1) : -1;
        std::vector<Range> args = open >= 0 ? SplitArguments(s, open) : std::vector<Range>{};
        int expected = ExpectedArguments(form);
        if (int(args.size()) != expected) {
            std::u16string name(TokenName(form));
            return job.fail(
                name + (int(args.size()) > expected ? msg::TooManyArguments : msg::TooFewArguments), true);
        }
        TokenString header{tk::LParen}, body{tk::LParen};
        // With four arguments, (a, b, c, d)F becomes (b, c, a)F(d) followed by Send; with two, (a,
        // b)F becomes (a)F(b) followed by Send.
        if (expected == 4) {
            header += Piece(s, args[1]) + char16_t(tk::Comma) + Piece(s, args[2]) + char16_t(tk::Comma) +
                      Piece(s, args[0]);
            body += Piece(s, args[3]);
        } else {
            header += Piece(s, args[0]);
            body += Piece(s, args[1]);
        }
        header += tk::RParen;
        body += tk::RParen;
        TokenString rewritten = header + form + body + char16_t(tk::Send);
        s.replace(open, i + 1 - open, rewritten);
        // Resumes after the Send token, so the form token inside the rewritten text is not handled
        // again.
        i = open + int(rewritten.size()) - 1;
    }
    return true;
}

// Uses precedence with a stack: operands and non-infix tokens go out in place, and each binary
// operator first pops waiting operators of equal or higher precedence, so a-b-c gives a b - c -,
// and a^b^c likewise groups left.
TokenString ToPostfix(const TokenString& s) {
    TokenString out;
    TokenString stack; // operators and '(' markers
    auto flush = [&](int minPrecedence) {
        while (!stack.empty() && stack.back() != tk::LParen && Precedence(stack.back()) >= minPrecedence) {
            out += stack.back();
            stack.pop_back();
        }
    };
    for (char16_t c : s) {
        if (c == tk::LParen) {
            stack += c;
        } else if (c == tk::RParen) {
            // A ')' pops down to its '(' and then drops the '('; a ')' with an empty stack changes
            // nothing.
            flush(0);
            if (!stack.empty()) stack.pop_back();
        } else if (c == tk::Comma) {
            // A comma empties the current group's operators but keeps its '(' on the stack.
            flush(0);
        } else if (IsBinary(c)) {
            flush(Precedence(c));
            stack += c;
        } else {
            out += c;
        }
    }
    flush(0);
    // Operators left behind unmatched '(' markers are emitted from top to bottom, and the markers
    // themselves are dropped.
    for (auto c = stack.rbegin(); c != stack.rend(); ++c)
        if (*c != tk::LParen) out += *c;
    return out;
}

} // namespace veltar::detail
