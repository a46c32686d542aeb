#pragma once
// One afterimage snapshot (TColorSet) and the document's current colour
// arrays.  The arrays are numbered from 1 like the slots they colour (index 0
// is unused); white means "nothing drawn" in afterimage colours.

#include "document/Segments.h"
#include "engine/evaluation/DocumentSlots.h"

#include <array>
#include <cstdint>

namespace veltar {

using TPntValue = decltype(DocumentSlots::PntValue);  // 22 computed point values, 1..22
using TParameter = decltype(DocumentSlots::PrmSlots); // parameter slots -1..14 (index slot + 1)

// A parameter as a frame keeps it: its value and whether it had been
// computed.  Frames keep no definitions: a whole Tparam carries its
// expression and the expression's constant table (a few KB once compiled),
// which a full store of 3001 frames would copy 3001 times.
struct TFrameParam {
    Extended Value = 1;
    bool Calced = true;
};
using TParameterValues = std::array<TFrameParam, kLastPrm - kFirstPrm + 1>; // slots -1..14 (index slot + 1)

TParameterValues ParameterValuesOf(const TParameter& parameters);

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
    TParameterValues prmdata{};
    std::int32_t ClrColor = kWhite;
    TyfxColor yColor = WhiteColours<TyfxColor>();
    TcfnColor cColor = WhiteColours<TcfnColor>();
    TPntColor PColor = WhiteColours<TPntColor>();
    TPntColor PDcolor = WhiteColours<TPntColor>();
    TsegColor SColor = WhiteColours<TsegColor>();
    TsegColor sDColor = WhiteColours<TsegColor>();
    TsegColor sLColor = WhiteColours<TsegColor>();

    TFrameParam& prm(int slot) { return prmdata[std::size_t(slot - kFirstPrm)]; }
    const TFrameParam& prm(int slot) const { return prmdata[std::size_t(slot - kFirstPrm)]; }
};

} // namespace veltar
