#pragma once
// The connected figures (figure list data; their drawing and editing belong to
// the plot layer).  Figures are packed in slots 1..lastno of `Data`; slot 0 is
// never used.

#include "document/Styles.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltar {

inline constexpr int kSegmentCount = 30;
inline constexpr int kVertexCodes = 22;              // bytes that can hold a vertex code
inline constexpr std::uint8_t kXAxisCode = 250;      // the x axis as a vertex
inline constexpr std::uint8_t kYAxisCode = 251;      // the y axis as a vertex
inline constexpr std::uint8_t kOriginFileCode = 252; // point slot 22 in project files
inline constexpr int kMaxSegType = 13;               // figure types 0..13; there is no type 4

// Vertex codes in order (1..22 point slots, 250/251 the axes); the list ends at
// the first 0; the 23rd byte is always 0.
using Tvertex = std::array<std::uint8_t, kVertexCodes + 1>;

struct Tsegment {
    std::uint8_t SegType = 1;
    Tvertex vertex{};
    std::uint8_t Lwidth = kDefaultSegStyle.Lwidth;
    std::uint8_t Lstyle = kDefaultSegStyle.Lstyle;
    std::uint8_t Lstyle2 = 0; // angle-mark arcs: Lstyle2 + 1 is a mask (1 inner, 2 middle, 4 outer)
    bool AImage = false;
    bool LabelAimage = false;
    std::int32_t Colorno = kDefaultSegStyle.Colorno;
    std::int32_t DcolorNo = kWhite;
    std::uint8_t PtnNo = 1;
    std::uint8_t LabelPos = 0;
    bool canDrag = true;
    bool visible = true;
    std::u16string Caption;
};

struct TSegmentData {
    std::array<Tsegment, kSegmentCount + 1> Data{};
    std::int32_t lastno = 0;
};

// A new figure in the default segment style `style`.
Tsegment NewSegment(const TLineStyleSet& style);

// The number of non-zero codes among the 22 vertex bytes.
int VertexCount(const Tvertex& vertex);

} // namespace veltar
