/*
 * Accepts a group order only when places 1..8 hold each group number 1..8 exactly once; index 0 is
 * never checked.
 */
#include "ui/panel/PanelSettings.h"

#include <bitset>

namespace veltar {

bool ValidGroupOrder(const std::array<int, 9>& order) {
    std::bitset<9> seen;
    for (std::size_t place = 1; place < order.size(); ++place) {
        const int group = order[place];
        if (group < 1 || group > 8 || seen.test(std::size_t(group))) return false;
        seen.set(std::size_t(group));
    }
    return true;
}

} // namespace veltar
