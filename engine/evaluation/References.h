#pragma once
// Which definitions depend on which names: the reference test, the refusal
// of circular definitions and of parameter/locus cycles, the acceptance of a
// new definition, and the order in which definitions are recomputed.

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"

#include <string>
#include <vector>

namespace veltar {

// Does f use the name `token` (a parameter, x, y, a point, a graph, an
// implicit function or a user function), directly or through the
// definitions it names?
bool ReferencesToken(int token, const TVeltarfunction& f);

// True when f, stored under `name` (its display name: "f", "y3", "C2", "a",
// "P" ...), takes part in a circular chain of definitions; `message` then
// holds the text to show.  `owner` is a point number or -1.
bool CheckCircular(const std::u16string& name, const TVeltarfunction& f, int owner,
                   std::u16string* message = nullptr);

// A parameter p (1..14) defined by an expression and the point moving on the
// locus C c (1..9) that depend on each other.
bool CheckPrmLocusCycle(int p, int c, std::u16string* message = nullptr);
bool CheckPrmLocusCycles(int p, std::u16string* message = nullptr);
bool CheckAllPrmLocusCycles(std::u16string* message = nullptr);

// The implicit-function slot whose locus point is `letter` (the highest
// non-empty one), or -1.
int LocusCfnOfLetter(char16_t letter);

// The display name of a slot's definition, as the walks use it.
std::u16string UserFunctionName(int slot);

// Accepting a new definition for `target` (which stays unchanged): compile
// `text` with messages, try it in place, refuse circular definitions (and,
// with checkLoci, parameter/locus cycles), and return the compiled
// definition for the caller to apply through its undoable change.
struct Acceptance {
    CompileResult result;
    TVeltarfunction definition;
};
enum class Restriction { None, NoXY, NoYR };
Acceptance AcceptDefinition(TVeltarfunction& target, const std::u16string& text, int mode,
                            const std::u16string& name, int owner, bool checkLoci,
                            Restriction restriction = Restriction::None);

// A definition to be brought up to date, named by its token.
struct Definition {
    int token;
    const TVeltarfunction* function;
};
// Orders definitions so that each comes after the names it uses, as far as
// one sweep can arrange (cycles are refused when definitions are entered).
void OrderByReferences(std::vector<Definition>& definitions);

} // namespace veltar
