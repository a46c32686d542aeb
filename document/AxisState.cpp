/*
 * Builds an axis whose caption and expression variable are the given letter, keeping AxisState's
 * other defaults, and checks a ray count against the nine allowed ThetaNum values.
 */
#include "document/AxisState.h"

#include <algorithm>
#include <array>

namespace veltar {

AxisState InitialAxis(char16_t identity) {
    AxisState axis;
    axis.Letter = std::u16string(1, identity);
    axis.axisLetter = identity;
    return axis;
}

bool IsThetaNum(std::int32_t value) {
    static constexpr std::array<std::int32_t, 9> kThetaNums = {1, 2, 3, 4, 5, 6, 8, 12, 24};
    return std::find(kThetaNums.begin(), kThetaNums.end(), value) != kThetaNums.end();
}

} // namespace veltar
