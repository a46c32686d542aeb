#pragma once
// The connected figures: the figure list and its edits (their drawing and
// hit tests belong to the plot layer).  Figures are packed in slots 1..lastno
// of `Data`; slot 0 is never used.

#include "document/FileMessages.h"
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
inline constexpr int kMaxSegType = 13;               // figure type numbers 0..13; there is no type 4

// Figure types (Tsegment::SegType); the values are the numbers project files
// store.  There is no type 4: files of old versions used it for an arrow
// pointing at its first vertex, and the reader turns it into an Arrow.
enum class FigureType : std::uint8_t {
    None = 0,
    Segment = 1,
    Line = 2,        // through both vertices, across the drawing area
    Arrow = 3,       // shaft from the first vertex, head at the second
    Rectangle = 5,   // axis-parallel, opposite corners at the vertices
    Polyline = 6,    // open, through every vertex
    Polygon = 7,     // closed, through every vertex
    Angle = 8,       // arc marks at the second vertex between the rays to the others
    Ray = 9,         // from the first vertex through the second to the border
    Arc = 10,        // centred at the second vertex, from the first to the ray to the third
    BracketArc = 11, // a symmetric arch from the first vertex to the second
    Bezier = 12,     // the vertices are the control points
    RightAngle = 13  // a square mark at the second vertex
};

// Vertex codes in order (1..22 point slots, 250/251 the axes); the list ends at
// the first 0; the 23rd byte is always 0.
using Tvertex = std::array<std::uint8_t, kVertexCodes + 1>;

struct Tsegment {
    FigureType SegType = FigureType::Segment;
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

inline const QString kNoMoreFigures = QStringLiteral("これ以上，線分を追加することはできません");

struct Document;

// The edits of a document's figure list.  They keep the list packed and the
// per-figure colours of the current afterimage frame and of the stored
// afterimages in step with it; they neither record undo nor draw: callers go
// through the document controller.  Item numbers outside 1..lastno are
// ignored.
class SegmentList {
public:
    explicit SegmentList(Document& document) : document_(document) {}

    void Init();
    // Appends a figure in the default segment style; at capacity nothing is
    // added and the result carries kNoMoreFigures.
    FileResult AddItem();
    int lastSegmentNo() const;
    // A copy of figure ItemNo (clamped to the slots 0..30).
    Tsegment SItem(int ItemNo) const;
    // Removes figure ItemNo and shifts the later ones down.  True when stored
    // afterimages changed (the caller marks them changed).
    bool DeleteItem(int ItemNo);
    // Deletes every figure that has point PointNo as a vertex; true as DeleteItem.
    bool DeleteFiguresOf(int PointNo);
    // Deletes every figure with fewer than 2 vertices; true as DeleteItem.
    bool cleanupItem();
    // The last figure that has PointNo as a vertex, or 0.
    int pos(int PointNo) const;
    // Vertex code PNo1 becomes Pno2 in every figure; the captions of the
    // figures changed take Pno2's letter for PNo1's.
    void ExchangePoint(int PNo1, int Pno2);

private:
    TSegmentData& data() const;

    Document& document_;
};

// The figure list of TheDocument().
SegmentList DocumentFigures();

} // namespace veltar
