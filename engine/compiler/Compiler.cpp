// The compiler's pipeline: token string -> executable postfix form.

#include "engine/compiler/Compiler.h"

#include "engine/compiler/CompileMessages.h"
#include "engine/compiler/CompilerInternal.h"

namespace veltar {
namespace detail {
namespace {

bool ContainsErrorToken(const TokenString& s) {
    return s.find(char16_t(tk::Error)) != TokenString::npos;
}

// Depth counts parentheses and brackets together, and closers only lower it, so unbalanced input
// is still measured here and rejected later by CheckBrackets.
int Nesting(const TokenString& s) {
    int depth = 0, deepest = 0;
    for (char16_t c : s) {
        if (c == tk::LParen || c == tk::LBracket)
            deepest = std::max(deepest, ++depth);
        else if (c == tk::RParen || c == tk::RBracket)
            --depth;
    }
    return deepest;
}

void StripGraphPrefix(CompileJob& job) {
    TVeltarfunction& f = job.f;
    // Strips a leading y = only when more tokens follow it. Two characters are also dropped from
    // TextType, capped at its length.
    if (f.DispType.size() > 2 && f.DispType[0] == tk::Y && f.DispType[1] == tk::Equal) {
        f.DispType.erase(0, 2);
        f.TextType.erase(0, std::min<std::size_t>(2, f.TextType.size()));
    }
}

void SolToSolv(TokenString& s) {
    for (char16_t& c : s)
        if (c == tk::Sol) c = tk::Solv;
}

// Steps up to the grouping normalisation.
bool Prepare(CompileJob& job) {
    if (job.mode == mode::Relation) {
        bool missing = false;
        // Expands the C1..C9 references. A missing reference, a chain that never ends and an
        // expansion past kMaxTokens all return false here and are reported with the same message.
        if (!ExpandImplicitReferences(job.s, missing)) return job.fail(msg::MissingReference);
    }
    // Bounds are checked before any rewriting. TooDeep is passed as always shown, so the caller
    // gets it even without showErrors.
    if (job.s.size() > kMaxTokens || Nesting(job.s) > kMaxNesting) return job.fail(msg::TooDeep, true);
    SolToSolv(job.s);
    NormaliseSpacesAndSigns(job.s);
    BracketsToAbs(job.s);
    MarkUnaryMinus(job.s);
    ReplaceOwnPoint(job.s, job.ownPoint);
    if (job.mode > 0) ExpandOwnCoordinates(job.s, job.mode);
    RewritePoints(job.s);
    RewritePolarTheta(job.s);
    // From here on, runs of number characters have become constant codes.
    return ExtractConstants(job);
}

// Steps from the grouping normalisation to the postfix form.
bool Transform(CompileJob& job, bool checks) {
    TokenString& s = job.s;
    NormalizeGrouping(s);
    NormToLen(s);
    ChainComparisons(s);
    TrigPowers(s);
    PolarVariables(s, job.mode);
    // With checks off, only CheckHeaders runs. It is still needed because it rewrites loop,
    // stepsize and subscript variables into constants.
    if (checks ? !CheckSyntax(job) : !CheckHeaders(job)) return false;
    // ChainComparisons and the header rewrites can lengthen the string, so the size bound is
    // checked again.
    if (job.s.size() > kMaxTokens) return job.fail(msg::TooDeep, true);
    if (job.mode == mode::Relation) RelationToRegion(s);
    WrapPostfix(s);
    ImplicitMultiplication(s);
    UserFunctionModes(s);
    SolvArguments(s);
    FunctionsToPostfix(s);
    DefaultArguments(s);
    ArgumentCounts(s);
    if (!SpecialForms(job)) return false;
    // ExecType is written only here, after every step has succeeded.
    job.f.ExecType = ToPostfix(s);
    return true;
}

} // namespace
} // namespace detail

CompileResult CompileFunction(TVeltarfunction& f, int mode, bool showErrors, int ownPoint) {
    detail::CompileJob job{f, mode, showErrors, ownPoint, {}, {}};
    f.ExecType.clear();
    // An empty expression succeeds with no constants and an empty ExecType.
    if (f.DispType.empty()) {
        f.Lastconst = 0;
        return job.result;
    }
    if (detail::ContainsErrorToken(f.DispType)) {
        job.fail(msg::Incomplete);
        return job.result;
    }
    if (mode == mode::Graph) detail::StripGraphPrefix(job);
    job.s = f.DispType;
    if (!detail::Prepare(job) || !detail::Transform(job, true)) {
        f.ExecType.clear();
        return job.result;
    }
    // The argument check runs only when errors are to be shown. A quiet compile therefore keeps an
    // ExecType whose argument counts are unchecked.
    if (showErrors) {
        CompileResult check = CheckArguments(f, true);
        if (!check.ok) {
            f.ExecType.clear();
            return check;
        }
    }
    return job.result;
}

CompileResult CompileText(TVeltarfunction& f, int mode, bool showErrors, int ownPoint) {
    int cursor = 0;
    // Tokenizing with an empty allowed set. The cursor position is not used afterwards.
    TokenizeResult tokens = TokenizeText(f.TextType, cursor, TokenSet{});
    f.TextType = tokens.canonicalText;
    f.DispType = tokens.dispType;
    return CompileFunction(f, mode, showErrors, ownPoint);
}

void CompileQuick(TVeltarfunction& f, int mode, int arity) {
    detail::CompileJob job{f, mode, false, -1, {}, {}};
    f.ExecType.clear();
    if (f.DispType.empty() || detail::ContainsErrorToken(f.DispType)) return;
    job.s = f.DispType;
    // A body with more than one argument is wrapped as CPS( body ) before the reduced pipeline
    // runs.
    if (arity > 1) job.s = ts::TokenString{tk::CPS, tk::LParen} + job.s + char16_t(tk::RParen);
    if (!detail::Prepare(job) || !detail::Transform(job, false)) f.ExecType.clear();
}

void RebuildText(TVeltarfunction& f) {
    std::u16string text;
    for (char16_t c : f.DispType) text += TokenName(c);
    f.TextType = text;
}

} // namespace veltar
