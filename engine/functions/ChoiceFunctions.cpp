/*
 * Choice functions over argument arrays: each returns the picked value and, for max, min and
 * caseno, reports through chosen the 1-based position it took.
 */
#include "engine/functions/ChoiceFunctions.h"

#include "engine/functions/FunctionArgs.h"

namespace veltar::detail {

Tvalue Extreme(bool maximum, const Tvalue* args, int count, int& chosen) {
    chosen = 0;
    Tvalue best = MakeUndefined(kNumber);
    for (int k = 0; k < count; ++k) {
        // A single non-number anywhere discards any best already found and resets chosen.
        if (args[k].dimension != kNumber) {
            chosen = 0;
            return MakeUndefined(kNumber);
        }
        if (!args[k].effective) continue;
        // The comparison is strict, so ties keep the earlier argument: max(3, 5, 5) sets chosen to
        // 2.
        bool better = !best.effective || (maximum ? args[k].Value > best.Value : args[k].Value < best.Value);
        if (better) best = args[k], chosen = k + 1;
    }
    return best;
}

Tvalue FirstEffective(const Tvalue* args, int count) {
    int k = 0;
    while (k < count && !args[k].effective) ++k;
    return MakeReal(k + 1);
}

Tvalue CaseNumber(const Tvalue* args, int count, int& chosen) {
    chosen = 0;
    if (count < 1 || !IsNumber(args[0])) return MakeUndefined(kNumber);
    int k = RoundHalfUp(args[0].Value);
    // args[0] is the selector, so only 1..count-1 are valid; caseno(2.5, a, b, c) rounds to 3 and
    // returns c.
    if (k < 1 || k > count - 1) return MakeUndefined(kNumber);
    chosen = k;
    return args[k];
}

} // namespace veltar::detail
