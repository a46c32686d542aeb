#pragma once
// One afterimage snapshot (TColorSet) and the document's current colour
// arrays.  The arrays are numbered from 1 like the slots they colour (index 0
// is unused); white means "nothing drawn" in afterimage colours.

#include "document/Segments.h"
#include "engine/DocumentSlots.h"

#include <array>
#include <cstdint>

namespace veltar {

using TPntValue = decltype(DocumentSlots::PntValue);  // 22 computed point values, 1..22
using TParameter = decltype(DocumentSlots::PrmSlots); // parameter slots -1..14 (index slot + 1)

using TyfxColor = std::array<std::int32_t, kYfxCount + 1>;
using TcfnColor = std::array<std::int32_t, kCfnCount + 1>;
using TPntColor = std::array<std::int32_t, kPntCount + 1>;
using TsegColor = std::array<std::int32_t, kSegmentCount + 1>;

template <class Colours> Colours WhiteColours() {
    Colours colours;
    colours.fill(kWhite);
    return colours;
}

struct TColorSet {
    TPntValue pvalue{};
    TParameter prmdata{};
    std::int32_t ClrColor = kWhite;
    TyfxColor yColor = WhiteColours<TyfxColor>();
    TcfnColor cColor = WhiteColours<TcfnColor>();
    TPntColor PColor = WhiteColours<TPntColor>();
    TPntColor PDcolor = WhiteColours<TPntColor>();
    TsegColor SColor = WhiteColours<TsegColor>();
    TsegColor sDColor = WhiteColours<TsegColor>();
    TsegColor sLColor = WhiteColours<TsegColor>();
};

} // namespace veltar
