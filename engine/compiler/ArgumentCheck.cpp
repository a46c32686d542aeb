// The argument check: runs over the executable form counting stack items the
// way the evaluator would, to find calls with too few or too many arguments.

#include "engine/compiler/CompileMessages.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/TokenString.h"

#include <algorithm>

namespace veltar {
namespace {

using namespace ts;

// Maps the argument count stored before a variadic token to the count the check pops. For example,
// Len with 3 arguments pops 2 and with 5 pops 4, Proj with 2 pops 4, and Intr always pops 4.
int NormalisedCount(char16_t f, int n) {
    switch (f) {
    case tk::Det:
    case tk::Mid:
        return n < 4 ? 2 : 4;
    case tk::Len:
        return n < 2 ? 1 : n < 4 ? 2 : 4;
    case tk::Rot:
        return n > 2 ? 3 : n;
    case tk::Ptan:
    case tk::Perp:
    case tk::PerpL:
        return n < 3 ? 2 : 3;
    case tk::Intr:
        return 4;
    case tk::Ccentr:
    case tk::Icentr:
    case tk::Hcentr:
    case tk::Irad:
    case tk::Crad:
    case tk::Rgb:
    case tk::Hsl:
        return 3;
    case tk::Solut4:
        return n < 6 ? 5 : 6;
    case tk::Proj:
    case tk::Projz:
        return std::clamp(n, 4, 6);
    case tk::Bezier:
        return std::clamp(n, 3, 5);
    default:
        return n;
    }
}

// Popping more items than are present sets tooFew and clamps the count at zero, so the scan can go
// on to the end.
struct Counter {
    int items = 0;
    bool tooFew = false;
    void pop(int n) {
        if (items < n) tooFew = true;
        items = std::max(0, items - n);
    }
    void push() { ++items; }
};

// The count of a variadic call is the constant that ArgumentCounts placed just before the token. A
// non-constant or non-effective value gives 0, and the count is clamped to 0..22.
int CountBefore(const TVeltarfunction& f, std::size_t i) {
    if (i == 0 || !IsConstCode(f.ExecType[i - 1])) return 0;
    const Tvalue& v = f.constValue(ConstSlotOf(f.ExecType[i - 1]));
    if (!v.effective) return 0;
    return std::clamp(int(v.Value), 0, 22);
}

} // namespace

CompileResult CheckArguments(const TVeltarfunction& f, bool showErrors) {
    const TokenClasses& k = Classes();
    Counter stack;
    const std::u16string& e = f.ExecType;
    for (std::size_t i = 0; i < e.size(); ++i) {
        char16_t c = e[i];
        if (IsConstCode(c) || IsToken(c, k.operands) || IsToken(c, k.graphs) || IsToken(c, k.points) ||
            IsToken(c, k.implicits)) {
            stack.push();
        } else if (IsToken(c, k.oneArg) || IsToken(c, k.postfix)) {
            stack.pop(1), stack.push();
        } else if (IsToken(c, k.binary) || IsToken(c, k.twoArg)) {
            stack.pop(2), stack.push();
        } else if (IsToken(c, k.userFunctions)) {
            // ArgumentCounts pads every user function call to five arguments, with the mode
            // constant counted as one.
            stack.pop(5), stack.push();
        } else if (IsToken(c, k.variadic)) {
            int n = NormalisedCount(c, CountBefore(f, i));
            // The extra pop takes the count constant itself off the stack.
            stack.pop(1 + n), stack.push();
        } else if (c == tk::Sum || c == tk::Product || c == tk::Intgr) {
            stack.pop(3);
        } else if (c == tk::Cof || c == tk::Solv) {
            stack.pop(1);
        } else if (c == tk::Send) {
            stack.pop(1), stack.push();
        }
    }
    // The final pop takes the expression's value. A leftover item, as from two operands with no
    // operator between them, means too many arguments, and tooFew wins when both conditions hold.
    stack.pop(1);
    CompileResult result;
    if (stack.tooFew || stack.items > 0) {
        result.ok = false;
        if (showErrors) result.message = stack.tooFew ? msg::TooFewArguments : msg::TooManyArguments;
    }
    return result;
}

} // namespace veltar
