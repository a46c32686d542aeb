#pragma once
// The default styles that new objects take (stored per user in the settings
// store's "Default" group).

#include "engine/evaluation/DocumentSlots.h"

#include <cstdint>

namespace veltar {

// A line style: colour value, width number, line-style number, and for
// connected figures the arc style of angle marks (Lstyle2 of a figure).
struct TLineStyleSet {
    std::int32_t Colorno = kBlue;
    std::uint8_t Lwidth = 3;
    std::uint8_t Lstyle = 1;
    std::uint8_t Lstyle2 = 0;
};

// The style of a new point or figure.
struct TFigureStyle {
    std::int32_t PColorNo = kBlue; // mark colour
    std::int32_t RcolorNo = kBlue; // circle or curve colour
    std::uint8_t PWidth = 4;       // mark width number
    std::uint8_t RWidth = 3;       // circle width number
    std::uint8_t Lstyle = 1;
    std::uint8_t EquationDimension = 2;
};

inline constexpr TLineStyleSet kDefaultGraphStyle{kBlue, 3, 1};
inline constexpr TLineStyleSet kDefaultSegStyle{kBlue, 2, 1};
inline constexpr TFigureStyle kDefaultFigureStyle{};

} // namespace veltar
