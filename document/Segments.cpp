#include "document/Segments.h"

#include <algorithm>

namespace veltar {

Tsegment NewSegment(const TLineStyleSet& style) {
    Tsegment segment;
    segment.Colorno = style.Colorno;
    segment.Lwidth = style.Lwidth;
    segment.Lstyle = style.Lstyle;
    segment.Lstyle2 = style.Lstyle2;
    return segment;
}

int VertexCount(const Tvertex& vertex) {
    return int(
        std::count_if(vertex.begin(), vertex.begin() + kVertexCodes, [](std::uint8_t c) { return c != 0; }));
}

} // namespace veltar
