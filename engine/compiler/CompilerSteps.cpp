// The rewriting steps of the compiler that come before and after the grouping
// normalisation, in the order the compiler runs them.

#include "engine/compiler/CompilerInternal.h"
#include "engine/evaluation/EngineSettings.h"

#include <string>

namespace veltar::detail {
namespace {

using namespace ts;

void Insert(TokenString& s, int i, const TokenString& what) {
    s.insert(std::size_t(i), what);
}

bool ContainsTopLevelAnd(const TokenString& s) {
    int depth = 0;
    for (char16_t c : s) {
        if (c == tk::LParen)
            ++depth;
        else if (c == tk::RParen)
            --depth;
        else if (c == tk::And && depth == 0)
            return true;
    }
    return false;
}

bool IsNumberChar(char16_t c) {
    return c == tk::Dot || (c >= tk::Digit0 && c <= tk::Digit9);
}

TokenString DigitsOf(int n) {
    TokenString digits;
    // Assumes the digit tokens are contiguous from Digit0; for example, 12 becomes Digit1 Digit2.
    for (char16_t ch : std::to_string(n)) digits += char16_t(tk::Digit0 + (ch - '0'));
    return digits;
}

// Which positions lie inside the argument list of cof, solv or Intgr.
std::vector<bool> InsideLoopArguments(const TokenString& s) {
    // A parenthesis opened after cof, solv, sol or Intgr marks everything up to its close as
    // inside, and nested groups inherit the mark. The matching ")" restores the outer state, so it
    // is not marked itself.
    std::vector<bool> inside(s.size(), false);
    std::vector<bool> stack;
    bool current = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == tk::LParen) {
            stack.push_back(current);
            char16_t prev = i ? s[i - 1] : 0;
            current = current || prev == tk::Cof || prev == tk::Solv || prev == tk::Sol || prev == tk::Intgr;
        } else if (s[i] == tk::RParen && !stack.empty()) {
            current = stack.back();
            stack.pop_back();
        }
        inside[i] = current;
    }
    return inside;
}

int ArgumentCount(const TokenString& s, int open) {
    return int(SplitArguments(s, open).size());
}

} // namespace

bool ExpandImplicitReferences(TokenString& s, bool& missing) {
    missing = false;
    // Each pass replaces the first C1..C9 token with the DispType of the referenced equation,
    // where C1 reads Cfn[1]. References left after 4 * kCfnCount passes return false without
    // setting missing.
    for (int guard = 0; guard < 4 * kCfnCount; ++guard) {
        std::size_t i = 0;
        while (i < s.size() && !(s[i] >= tk::C1 && s[i] <= tk::C9)) ++i;
        if (i == s.size()) return true;
        const TVeltarfunction& ref = Doc().Cfn[s[i] - tk::C1 + 1].equation;
        if (ref.TextType.empty()) {
            missing = true;
            return false;
        }
        TokenString body = ref.DispType;
        // A body is bracketed so it stays one operand; a body with a top-level and is inserted
        // bare.
        if (!ContainsTopLevelAnd(body)) body = char16_t(tk::LParen) + body + char16_t(tk::RParen);
        s.replace(i, 1, body);
        if (s.size() > kMaxTokens) return false;
    }
    return false; // references nested deeper than a chain through all slots: circular
}

// Three backward passes collapse runs of spaces, drop a space before + or -, and insert SZERO
// before a sign at an opening position, so "(+x" becomes "(SZERO+x". A minus directly before a
// number character is left as it is.
void NormaliseSpacesAndSigns(TokenString& s) {
    for (int i = int(s.size()) - 1; i > 0; --i)
        if (s[i] == tk::Space && s[i - 1] == tk::Space) s.erase(i, 1);
    for (int i = int(s.size()) - 2; i >= 0; --i)
        if (s[i] == tk::Space && (s[i + 1] == tk::Plus || s[i + 1] == tk::Minus)) s.erase(i, 1);
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        bool sign =
            s[i] == tk::Plus || (s[i] == tk::Minus && !(i + 1 < int(s.size()) && IsNumberChar(s[i + 1])));
        if (!sign) continue;
        char16_t prev = i ? s[i - 1] : 0;
        bool opening = i == 0 || prev == tk::LParen || prev == tk::Comma || prev == tk::LBracket ||
                       IsComparisonOrLogical(prev);
        if (opening) s.insert(s.begin() + i, char16_t(tk::SZERO));
    }
}

// Works backwards so that replacing one token with two does not shift positions still to be
// visited.
void BracketsToAbs(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] == tk::LBracket)
            s.replace(i, 1, TokenString{tk::Abs, tk::LParen});
        else if (s[i] == tk::RBracket)
            s[i] = tk::RParen;
    }
}

// A leading minus is always unary. Elsewhere a minus is unary only after "(", a comma or a
// comparison or logical token, and only if an operand follows: "(-5)" gets UnaryMinus, while "(-)"
// keeps Minus.
void MarkUnaryMinus(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i) {
        if (s[i] != tk::Minus) continue;
        if (i == 0) {
            s[i] = tk::UnaryMinus;
            continue;
        }
        char16_t prev = s[i - 1];
        char16_t next = i + 1 < int(s.size()) ? s[i + 1] : 0;
        bool opening = prev == tk::LParen || prev == tk::Comma || IsComparisonOrLogical(prev);
        bool operandFollows = next != tk::RParen && !IsPostfix(next) && !IsBinary(next);
        if (opening && operandFollows) s[i] = tk::UnaryMinus;
    }
}

void ReplaceOwnPoint(TokenString& s, int ownPoint) {
    // Only point numbers 1..kPntCount are replaced. The resulting PointX is turned into the
    // point's own letter by ExpandOwnCoordinates in point mode.
    if (ownPoint < 1 || ownPoint > kPntCount) return;
    for (char16_t& c : s)
        if (c == TokenOfPointNumber(ownPoint)) c = tk::PointX;
}

// Runs only for point modes 1..22. R, X and Y become the point's letter followed by DotR, DotX or
// DotY, but an X inside loop arguments stays a loop variable.
void ExpandOwnCoordinates(TokenString& s, int pointNumber) {
    const char16_t letter = char16_t(TokenOfPointNumber(pointNumber));
    std::vector<bool> inside = InsideLoopArguments(s);
    // Backwards, so replacements only grow the string after i and the inside flags for earlier
    // positions stay aligned.
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        switch (s[i]) {
        case tk::R:
            s.replace(i, 1, TokenString{letter, tk::DotR});
            break;
        case tk::X:
            if (!inside[i]) s.replace(i, 1, TokenString{letter, tk::DotX});
            break;
        case tk::Y:
            s.replace(i, 1, TokenString{letter, tk::DotY});
            break;
        case tk::PointX:
            s[i] = letter;
            break;
        default:
            break;
        }
    }
}

void RewritePoints(TokenString& s) {
    const TokenSet& points = Classes().points;
    for (int i = 0; i + 1 < int(s.size()); ++i) {
        // Two adjacent point tokens become their difference, so AB becomes (B - A), and i skips
        // past the inserted text.
        if (points.test(s[i]) && points.test(s[i + 1])) {
            TokenString vector{tk::LParen, s[i + 1], tk::Minus, s[i], tk::RParen};
            s.replace(i, 2, vector);
            i += int(vector.size()) - 1;
        }
    }
    for (int i = 0; i + 1 < int(s.size()); ++i) {
        bool slot = s[i] >= tk::PointP && s[i] <= tk::PointO;
        // A point token followed by .x, .y or .r becomes (PointComponent(n, k)) with k equal to 1,
        // 2 or 3. For example, point 3 with .y gives (PointComponent(3, 2)).
        int component = s[i + 1] == tk::DotX ? 1 : s[i + 1] == tk::DotY ? 2 : s[i + 1] == tk::DotR ? 3 : 0;
        if (!slot || !component) continue;
        TokenString call{tk::LParen, tk::PointComponent, tk::LParen};
        call += DigitsOf(PointNumberOfToken(s[i]));
        call += tk::Comma;
        call += DigitsOf(component);
        call += {tk::RParen, tk::RParen};
        s.replace(i, 2, call);
        i += int(call.size()) - 1;
    }
}

void RewritePolarTheta(TokenString& s) {
    if (!Settings().HorizontalIsTheta) return;
    // When HorizontalIsTheta is set, each theta becomes (x + theta * 0), whose value is x.
    for (int i = int(s.size()) - 1; i >= 0; --i)
        if (s[i] == tk::Theta)
            s.replace(i, 1,
                      TokenString{tk::LParen, tk::X, tk::Plus, tk::Theta, tk::Mul, tk::Digit0, tk::RParen});
}

void NormToLen(TokenString& s) {
    for (char16_t& c : s)
        if (c == tk::NORM) c = tk::Len;
}

void ChainComparisons(TokenString& s) {
    // For a comparison at i, scans to the next top-level comma, comparison, logical token or
    // unmatched ")". If it stops at another comparison, "and" plus the middle operand is inserted
    // before it: a<b<c becomes a<b and b<c. Growth past kMaxTokens stops the step, and Transform
    // then rejects the string.
    for (int i = 0; i < int(s.size()); ++i) {
        if (!IsToken(s[i], Classes().comparisons) || IsConst(s[i])) continue;
        int depth = 0;
        int j = i + 1;
        for (; j < int(s.size()); ++j) {
            if (s[j] == tk::LParen)
                ++depth;
            else if (s[j] == tk::RParen && --depth < 0)
                break;
            else if (depth == 0 && (s[j] == tk::Comma || IsComparisonOrLogical(s[j])))
                break;
        }
        if (j < int(s.size()) && depth == 0 && IsToken(s[j], Classes().comparisons) && !IsConst(s[j])) {
            TokenString copy = char16_t(tk::And) + s.substr(i + 1, j - i - 1);
            Insert(s, j, copy);
            if (s.size() > kMaxTokens) return;
        }
    }
}

void TrigPowers(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        char16_t f = s[i];
        bool trig =
            f == tk::Sin || f == tk::Cos || f == tk::Tan || f == tk::Sinh || f == tk::Cosh || f == tk::Tanh;
        // Only the form f^(n)(x) with both parts bracketed is rewritten, into (n) SwappedPower ( f
        // (x) ). For example, sin^(2)(x) becomes (2) SwappedPower (sin(x)). A negative MatchClose
        // result skips the token.
        if (!trig || !Is(s, i + 1, tk::Power) || !Is(s, i + 2, tk::LParen)) continue;
        int exponentEnd = MatchClose(s, i + 2) + 1;
        if (exponentEnd <= 0 || !Is(s, exponentEnd, tk::LParen)) continue;
        int argumentEnd = MatchClose(s, exponentEnd) + 1;
        if (argumentEnd <= 0) continue;
        TokenString rewritten = s.substr(i + 2, exponentEnd - i - 2);
        rewritten += {tk::SwappedPower, tk::LParen, f};
        rewritten += s.substr(exponentEnd, argumentEnd - exponentEnd);
        rewritten += tk::RParen;
        s.replace(i, argumentEnd - i, rewritten);
    }
}

void PolarVariables(TokenString& s, int mode) {
    // Every R becomes (Abs(PointX)) unless it is followed by ")" and a subscript. In Relation or
    // UserFunction mode with ThetaMode 1, theta likewise becomes (Arg(PointX)).
    for (int i = int(s.size()) - 1; i >= 0; --i)
        if (s[i] == tk::R && !(Is(s, i + 1, tk::RParen) && Is(s, i + 2, tk::Subscript)))
            s.replace(i, 1, TokenString{tk::LParen, tk::Abs, tk::LParen, tk::PointX, tk::RParen, tk::RParen});
    if ((mode == mode::Relation || mode == mode::UserFunction) && Settings().ThetaMode == 1)
        for (int i = int(s.size()) - 1; i >= 0; --i)
            if (s[i] == tk::Theta)
                s.replace(i, 1,
                          TokenString{tk::LParen, tk::Arg, tk::LParen, tk::PointX, tk::RParen, tk::RParen});
}

void RelationToRegion(TokenString& s) {
    int depth = 0;
    // Only the first top-level comparison is used. L op R becomes (L-(R) op c0) - c1, with c0 and
    // c1 the fixed constant slots 0 and 1, and later comparisons are copied into R unchanged.
    for (int i = 0; i < int(s.size()); ++i) {
        if (s[i] == tk::LParen)
            ++depth;
        else if (s[i] == tk::RParen)
            --depth;
        else if (depth == 0 && IsToken(s[i], Classes().comparisons) && !IsConst(s[i])) {
            TokenString region{tk::LParen};
            region += s.substr(0, i);
            region += {tk::Minus, tk::LParen};
            region += s.substr(i + 1);
            region += {tk::RParen, s[i], ConstCodeOf(0), tk::RParen, tk::Minus, ConstCodeOf(1)};
            s = region;
            return;
        }
    }
}

void WrapPostfix(TokenString& s) {
    for (int i = 0; i < int(s.size()); ++i) {
        if (!IsPostfix(s[i]) || i == 0) continue;
        // The operand is the bracketed group ending just before the postfix token, or a single
        // atom. Anything else leaves the token unwrapped.
        int start = s[i - 1] == tk::RParen ? MatchOpen(s, i - 1) : (IsAtom(s[i - 1]) ? i - 1 : -1);
        if (start < 0) continue;
        Wrap(s, start, i + 1);
        ++i;
    }
}

void ImplicitMultiplication(TokenString& s) {
    const TokenClasses& k = Classes();
    for (int i = int(s.size()) - 2; i >= 0; --i) {
        char16_t a = s[i], b = s[i + 1];
        // Backwards, inserting Mul between a token that can end a factor and one that can start
        // one: 2x becomes 2*x and ")(" becomes ")*(". A constant never starts a right factor.
        bool left =
            a == tk::RParen || IsConst(a) || IsToken(a, k.operands) || IsToken(a, k.graphs) || IsPostfix(a);
        bool right = b == tk::LParen || (!IsConst(b) && (IsToken(b, k.operands) || IsToken(b, k.points) ||
                                                         IsToken(b, k.graphs) || IsFunction(b)));
        if (left && right) s.insert(s.begin() + i + 1, char16_t(tk::Mul));
    }
}

void UserFunctionModes(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        int mode = 0;
        // PrimF1..PrimH are shifted down by 8 and get mode 3. Trailing primes set mode 1 or 2,
        // with the last one deciding, and are removed. With an argument list, the mode becomes the
        // first argument: f''(x) becomes f(C2, x).
        if (s[i] >= tk::PrimF1 && s[i] <= tk::PrimH) {
            s[i] = char16_t(s[i] - 8);
            mode = 3;
        } else if (!IsUserFunctionToken(s[i])) {
            continue;
        }
        while (Is(s, i + 1, tk::Prime) || Is(s, i + 1, tk::DoublePrime)) {
            mode = s[i + 1] == tk::Prime ? 1 : 2;
            s.erase(i + 1, 1);
        }
        if (Is(s, i + 1, tk::LParen)) Insert(s, i + 2, TokenString{ConstCodeOf(mode), tk::Comma});
    }
}

void SolvArguments(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        if (s[i] != tk::Solv || !Is(s, i + 1, tk::LParen)) continue;
        // A single argument gets constant 1 put in front of it, and two arguments are swapped:
        // solv(a,b) becomes solv(b,a). Any other count is left alone.
        std::vector<Range> args = SplitArguments(s, i + 1);
        if (args.size() == 1) {
            Insert(s, i + 2, TokenString{ConstCodeOf(1), tk::Comma});
        } else if (args.size() == 2) {
            TokenString swapped = s.substr(args[1].begin, args[1].end - args[1].begin);
            swapped += tk::Comma;
            swapped += s.substr(args[0].begin, args[0].end - args[0].begin);
            s.replace(args[0].begin, args[1].end - args[0].begin, swapped);
        }
    }
}

void FunctionsToPostfix(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 0; --i) {
        // Moves each function token to just after its closing parenthesis, so sin(x) becomes
        // (x)sin. Erasing at i shifts the close left by one, which makes inserting at close land
        // right after it.
        if (!IsFunction(s[i]) || !Is(s, i + 1, tk::LParen)) continue;
        int close = MatchClose(s, i + 1);
        if (close < 0) continue;
        char16_t f = s[i];
        s.erase(i, 1);
        s.insert(s.begin() + close, f);
    }
}

void DefaultArguments(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 1; --i) {
        char16_t f = s[i];
        // Runs after FunctionsToPostfix, so the token follows its ")". PointComponent with one
        // argument gets ",0" and the cell tokens get ",1", inserted before that ")".
        int fill = f == tk::PointComponent ? 0 : (f >= tk::CellsP && f <= tk::Cell) ? 1 : -1;
        if (fill < 0 || s[i - 1] != tk::RParen) continue;
        int open = MatchOpen(s, i - 1);
        if (open >= 0 && ArgumentCount(s, open) == 1)
            Insert(s, i - 1, TokenString{tk::Comma, ConstCodeOf(fill)});
    }
}

void ArgumentCounts(TokenString& s) {
    for (int i = int(s.size()) - 1; i >= 1; --i) {
        char16_t f = s[i];
        bool user = IsUserFunctionToken(f);
        bool variadic = IsToken(f, Classes().variadic) && !IsConst(f);
        if ((!user && !variadic) || s[i - 1] != tk::RParen) continue;
        int open = MatchOpen(s, i - 1);
        if (open < 0) continue;
        int count = ArgumentCount(s, open);
        TokenString extra;
        if (user) {
            // User calls are padded with ",0" up to five arguments, the mode counting as one.
            for (int k = count; k < 5; ++k) extra += {tk::Comma, ConstCodeOf(0)};
        } else {
            if (count > 0) extra += tk::Comma;
            // A variadic call gets its argument count, capped at 22, as one more argument:
            // len(a,b,c) becomes (a,b,c,C3)len, which CountBefore reads back. With no arguments,
            // only the constant is added.
            extra += ConstCodeOf(count > 22 ? 22 : count);
        }
        Insert(s, i - 1, extra);
    }
}

} // namespace veltar::detail
