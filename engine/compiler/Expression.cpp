/*
 * Builds the decimal texts of the fixed constant slots -1..22 once, on the first call, and returns
 * a reference into that static table at index slot + 1, so a slot outside -1..22 is out of range.
 */
#include "engine/compiler/Expression.h"

#include <string>

namespace veltar {

const std::u16string& FixedConstText(int slot) {
    static const auto texts = [] {
        std::array<std::u16string, kLastFixedConstSlot - kFirstConstSlot + 1> made;
        for (int n = kFirstConstSlot; n <= kLastFixedConstSlot; ++n) {
            const std::string digits = std::to_string(n);
            made[std::size_t(n - kFirstConstSlot)].assign(digits.begin(), digits.end());
        }
        return made;
    }();
    return texts[std::size_t(slot - kFirstConstSlot)];
}

} // namespace veltar
