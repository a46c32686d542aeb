// Graph equations: an implicit function or inequality split at its top-level
// "and"/"or" joins into parts, each compiled as a region.

#include "engine/compiler/Compiler.h"
#include "engine/compiler/CompilerInternal.h"

namespace veltar {
namespace {

using namespace ts;

// Caps the parts of one equation; the join list is cut so that at most this many parts are made.
constexpr std::size_t kMaxParts = 15;

// Gives the 1-based number of a point by the letter's place in PntLetters, or -1 when the letter
// is not among the first kPntCount letters.
int OwnPointOf(char16_t letter) {
    for (int n = 1; n <= kPntCount; ++n)
        if (PntLetters[n - 1] == letter) return n;
    return -1;
}

// Peels a bracket only while the one at position 0 closes at the very end, so ((a+b)) becomes a+b
// while (a)+(b) stays whole.
void StripOuterBrackets(TokenString& s) {
    while (s.size() >= 2 && s.front() == tk::LParen && MatchClose(s, 0) == int(s.size()) - 1)
        s = s.substr(1, s.size() - 2);
}

// Collects the positions of tokens chosen by pick at bracket depth 0; anything inside a bracket is
// skipped.
std::vector<int> TopLevel(const TokenString& s, bool (*pick)(char16_t)) {
    std::vector<int> at;
    int depth = 0;
    for (int i = 0; i < int(s.size()); ++i) {
        if (s[i] == tk::LParen)
            ++depth;
        else if (s[i] == tk::RParen)
            --depth;
        else if (depth == 0 && pick(s[i]))
            at.push_back(i);
    }
    return at;
}

bool IsComparison(char16_t c) {
    return !IsConst(c) && Classes().comparisons.test(c);
}
bool IsJoin(char16_t c) {
    return c == tk::And || c == tk::Or;
}

// a < E < b  ->  (a < E) and (E < b)
void SplitChain(TokenString& s) {
    std::vector<int> ops = TopLevel(s, IsComparison);
    // Only a chain of exactly two top-level comparisons with no and/or is rewritten; e.g. 0<x<1
    // gives middle x and becomes (0<x) and (x<1).
    if (ops.size() != 2 || !TopLevel(s, IsJoin).empty()) return;
    TokenString middle = s.substr(ops[0] + 1, ops[1] - ops[0] - 1);
    TokenString chained = char16_t(tk::LParen) + s.substr(0, ops[1]) + char16_t(tk::RParen) +
                          char16_t(tk::And) + char16_t(tk::LParen) + middle + s.substr(ops[1]) +
                          char16_t(tk::RParen);
    s = chained;
}

// L op R -> L - (R): the part whose zero set is the part's boundary.
TokenString BareForm(const TokenString& part) {
    std::vector<int> ops = TopLevel(part, IsComparison);
    // Uses the first top-level comparison only; e.g. x^2<=y becomes x^2-(y), and a part with no
    // comparison comes back unchanged.
    if (ops.empty()) return part;
    int op = ops.front();
    return part.substr(0, op) + char16_t(tk::Minus) + char16_t(tk::LParen) + part.substr(op + 1) +
           char16_t(tk::RParen);
}

CompileResult Merge(CompileResult a, const CompileResult& b) {
    // Keeps the first failure: a failed a is never replaced, and an ok a gives way to a failing b.
    if (a.ok && !b.ok) return b;
    return a;
}

} // namespace

CompileResult CompileEquation(TEquationFunction& e, bool showErrors) {
    int cursor = 0;
    TokenizeResult tokens = TokenizeText(e.equation.TextType, cursor, TokenSet{});
    e.equation.TextType = tokens.canonicalText;
    e.equation.DispType = tokens.dispType;
    // equationO keeps the canonical form before implicit references are expanded in s.
    e.equationO = e.equation;
    e.subequations.clear();
    e.andflgs.fill(0);

    TokenString s = e.equation.DispType;
    bool missing = false;
    if (!detail::ExpandImplicitReferences(s, missing)) {
        // On a failed expansion both compiled forms are emptied and a default CompileResult is
        // returned.
        e.equation = TVeltarfunction{};
        e.equationP = TVeltarfunction{};
        return {};
    }
    StripOuterBrackets(s);
    SplitChain(s);
    e.equation.DispType = s;

    std::vector<int> joins = TopLevel(s, IsJoin);
    // With 20 joins only the first 14 are kept, giving 15 parts; the last part then runs to the
    // end of s with the dropped joins inside it.
    if (joins.size() >= kMaxParts) joins.resize(kMaxParts - 1);
    TokenString product;
    int begin = 0;
    CompileResult result;
    for (std::size_t k = 0; k <= joins.size(); ++k) {
        int end = k < joins.size() ? joins[k] : int(s.size());
        TokenString part = s.substr(begin, end - begin);
        StripOuterBrackets(part);
        // Flag k tells whether the join between part k and part k+1 is an and (1) or an or (0).
        if (k < joins.size()) e.andflgs[k] = s[joins[k]] == tk::And;
        TVeltarfunction sub;
        sub.DispType = part;
        RebuildText(sub);
        // Each part is compiled as its own relation with no own point (-1).
        result = Merge(result, CompileFunction(sub, mode::Relation, showErrors, -1));
        e.subequations.push_back(sub);
        if (k) product += tk::Mul;
        // The product multiplies the parts' bare forms, so x<1 or y>2 gives (x-(1))*(y-(2)), which
        // is zero on each part's boundary.
        product += char16_t(tk::LParen) + BareForm(part) + char16_t(tk::RParen);
        // Steps over the join token itself.
        begin = end + 1;
    }

    int ownPoint = OwnPointOf(e.LocusPointchar);
    // The whole equation is compiled even after a part failed; the canonical copy and the product
    // form follow only while everything so far succeeded.
    result = Merge(result, CompileFunction(e.equation, mode::Relation, showErrors, ownPoint));
    if (result.ok) result = Merge(result, CompileFunction(e.equationO, mode::Relation, showErrors, ownPoint));
    e.equationP = TVeltarfunction{};
    // equationP is product = 0: the union of all parts' boundaries.
    e.equationP.DispType = product + char16_t(tk::Equal) + char16_t(tk::Digit0);
    if (result.ok) result = Merge(result, CompileFunction(e.equationP, mode::Relation, showErrors, ownPoint));
    RebuildText(e.equationP);
    RebuildText(e.equationO);
    return result;
}

} // namespace veltar
