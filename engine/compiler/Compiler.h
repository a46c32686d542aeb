#pragma once
// The expression compiler: text -> token string -> postfix executable form.
// Nothing here shows a message: a failed compile returns the system's own
// message text in the result and the caller (the windows) shows it.

#include "engine/compiler/Expression.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"

#include <string>

namespace veltar {

// Compile modes: which kind of object the expression belongs to.
namespace mode {
inline constexpr int Graph = -1;   // y = f(x)
inline constexpr int Relation = 0; // implicit function or inequality, parts of a graph equation
inline constexpr int Plain = -2;   // a plain value
inline constexpr int UserFunction = -3;
inline constexpr int Text = -5; // sticker or script text
// 1..22: a coordinate expression of point number N
} // namespace mode

struct CompileResult {
    bool ok = true;
    // The message the user must see; empty when nothing is to be shown (success,
    // or a failure whose message is shown only with showErrors).
    std::u16string message;
    explicit operator bool() const { return ok; }
};

struct TokenizeResult {
    std::u16string canonicalText;
    std::u16string dispType;
    int tokenAtCursor = 0;
};

inline const std::u16string kNoRename = u"nothing";

// Algorithm A: TextType -> DispType.  `cursor` is a 1-based position kept in
// step with every deletion and insertion.
TokenizeResult TokenizeText(std::u16string text, int& cursor, const TokenSet& allowed,
                            const std::u16string& renameFrom = kNoRename,
                            const std::u16string& renameTo = kNoRename);

// Tokenizes f.TextType into f.DispType (canonical text replaces TextType) and compiles.
CompileResult CompileText(TVeltarfunction& f, int mode, bool showErrors, int ownPoint = -1);
// Compiles f.DispType into f.ExecType and the constant table.
CompileResult CompileFunction(TVeltarfunction& f, int mode, bool showErrors, int ownPoint = -1);
// The reduced pipeline for a DispType known to be well formed; no checks, no messages.
void CompileQuick(TVeltarfunction& f, int mode, int arity);
// Graph equations (implicit functions): splits at and/or, compiles the parts.
CompileResult CompileEquation(TEquationFunction& e, bool showErrors);
// TextType := the names of the tokens of DispType.
void RebuildText(TVeltarfunction& f);
// Simulates the evaluator's stack over ExecType; true = error.
CompileResult CheckArguments(const TVeltarfunction& f, bool showErrors);

} // namespace veltar
