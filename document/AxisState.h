#pragma once
// The stored state of the two axes and of the coordinate plane: the fields
// that the project file, the settings store and the area history keep.  The
// plot layer's axis and plane classes work on these records; everything they
// derive (ratios, tick widths, short captions) stays with them.

#include "engine/values/Extended.h"

#include <cstdint>
#include <string>

namespace veltar {

struct AxisState {
    std::int32_t VLow = 0; // view range in pixels
    std::int32_t VHigh = 800;
    std::u16string Letter;      // axis caption as typed (label markup allowed)
    char16_t axisLetter = u'x'; // the axis variable in expressions: 'x' or θ
    bool AxesVisible = true;
    bool ScaleVisible = true;
    bool SvalueVisible = true;
    bool ScaleGuideVisible = true;
    bool Scalesubvisible = false;
    Extended NUmberR = 8;       // wanted number of main intervals
    Extended Base = 1;          // base value of the ticks, > 0
    std::int32_t LInterval = 1; // spacing factor of scale numbers, 1..5
    Extended Low = -5;          // world range, Low < High
    Extended High = 5;
};

struct PlaneState {
    bool SquareQ = false;
    std::uint8_t psmesh = 0;         // grid kind 0..3
    std::uint8_t FAxisWidth = 1;     // axis width number
    bool AxisOnF = false;            // axes at the edge of the area
    std::uint8_t Letterposition = 0; // placement of scale numbers 0..2
    std::int32_t ThetaNum = 8;       // polar rays: 1, 2, 3, 4, 5, 6, 8, 12 or 24
    bool LetterFrac = false;         // scale numbers as fractions

    bool operator==(const PlaneState&) const = default;
};

// The initial state of an axis ('x' or 'y'): area -5..5, caption and
// variable its own letter.
AxisState InitialAxis(char16_t identity);

bool IsThetaNum(std::int32_t value);

} // namespace veltar
