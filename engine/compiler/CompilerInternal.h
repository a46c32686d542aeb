#pragma once
// The compiler's steps, shared by the files that implement them.  Each step
// works on the token string `s` of the job; a step that fails records the
// message (when it is to be shown) and returns false.

#include "engine/compiler/Compiler.h"
#include "engine/compiler/TokenString.h"

namespace veltar::detail {

using ts::TokenString;

struct CompileJob {
    TVeltarfunction& f;
    int mode;
    bool showErrors;
    int ownPoint;
    TokenString s;
    CompileResult result;

    bool fail(std::u16string message, bool alwaysShown = false) {
        result.ok = false;
        if (showErrors || alwaysShown) result.message = std::move(message);
        return false;
    }
};

// Deepest bracket nesting and longest token string the compiler accepts.
inline constexpr int kMaxNesting = 256;
inline constexpr std::size_t kMaxTokens = 20000;

bool ExpandImplicitReferences(TokenString& s, bool& missing);
void NormaliseSpacesAndSigns(TokenString& s);
void BracketsToAbs(TokenString& s);
void MarkUnaryMinus(TokenString& s);
void ReplaceOwnPoint(TokenString& s, int ownPoint);
void ExpandOwnCoordinates(TokenString& s, int pointNumber);
void RewritePoints(TokenString& s);
void RewritePolarTheta(TokenString& s);
bool ExtractConstants(CompileJob& job);
void NormalizeGrouping(TokenString& s);
void NormToLen(TokenString& s);
void ChainComparisons(TokenString& s);
void TrigPowers(TokenString& s);
void PolarVariables(TokenString& s, int mode);
bool CheckSyntax(CompileJob& job);
// Replaces loop, stepsize and subscript variables by their slot constants.
bool CheckHeaders(CompileJob& job);
void RelationToRegion(TokenString& s);
void WrapPostfix(TokenString& s);
void ImplicitMultiplication(TokenString& s);
void UserFunctionModes(TokenString& s);
void SolvArguments(TokenString& s);
void FunctionsToPostfix(TokenString& s);
void DefaultArguments(TokenString& s);
void ArgumentCounts(TokenString& s);
bool SpecialForms(CompileJob& job);
TokenString ToPostfix(const TokenString& s);

// Operand run of juxtaposed factors starting at `begin` (for right operands)
// or ending before `end` (for left operands).  `stopAtPower` ends the run at
// '^' and '_' as well.
int RunEnd(const TokenString& s, int begin, bool stopAtPower);
int RunStart(const TokenString& s, int end);

} // namespace veltar::detail
