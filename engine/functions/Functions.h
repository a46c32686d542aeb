#pragma once
// The operations behind the function and operator tokens, on single values:
// the one place where a token number meets its operation.  Every operation is
// total: wrong kinds, domains and overflow give undefined.  Tokens without an
// operation here give MakeUndefined(1).

#include "engine/values/Value.h"

namespace veltar {

// One-argument functions and postfix operators.
Tvalue ApplyUnary(int token, Tvalue v);
// Binary operators and two-argument functions (left operand first).
Tvalue ApplyBinary(int token, Tvalue left, Tvalue right);
// Functions of a variable number of arguments, in the order written.
// `chosen` receives the position (1-based) of the argument a choice function
// picked, 0 when none; the row evaluator marks a jump where it changes.
Tvalue ApplyVariadic(int token, const Tvalue* args, int count, int& chosen);

} // namespace veltar
