#pragma once
// The connected figures of the drawing (TheDocument().Segments, edited
// through DocumentFigures()): building each figure's view geometry from the
// current point values, drawing it on the graph and afterimage canvases, and
// hit-testing it for the graph window.  One instance, Segments().

#include "document/ColorSet.h"
#include "document/Segments.h"
#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>
#include <QPoint>

#include <array>
#include <vector>

namespace veltar {

class ScaleT;

inline constexpr std::uint8_t VertexXAxis = kXAxisCode;
inline constexpr std::uint8_t VertexYAxis = kYAxisCode;

// Integer view points of the pieces (two per piece) and the unclipped view
// positions of the vertices (a closed polygon of 22 vertices needs 23).
using TDrawPoints = std::array<QPoint, 45>;
using TDrawPointsE = std::array<TpointE, kVertexCodes + 1>;

// How Show draws one figure.
struct FigureShow {
    bool NowOn = true;          // on the graph layer (false: the afterimage layer)
    bool PaintQ = true;         // interiors are painted on the afterimage layer
    bool XorON = false;         // the rubber-band preview of a figure being entered
    bool AImageOn = false;      // every object leaves an afterimage
    bool draggableview = false; // the wide highlight under a draggable figure
};

class TSegments {
public:
    // A private copy of the point values used for every vertex position.
    TPntValue SPvalue{};

    // World position of a vertex code; false for a code that is no vertex.
    bool getPos(int Pntno, Extended& x, Extended& y) const;
    bool GetEndPointPos(ScaleT& plane, int ItemNo, int& DrawPointCount, TDrawPoints& PntPos,
                        TDrawPointsE& pntposE, Extended& rr) const;
    void Show(ScaleT& plane, QPainter& canvas, int ItemNo, const FigureShow& how);
    void ShowAll(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets);
    void BShowAll(ScaleT& plane, QPainter& afterimage);
    void SetPvalue(const TPntValue& Pv) { SPvalue = Pv; }
    // Samples Bézier pieces (cubic at most) through world control points into view points, 60 per piece.
    static void getBezieCurvepos(ScaleT& plane, const std::vector<TpointE>& Allpoints,
                                 std::vector<QPoint>& Bzpoints);
    void getBezieCurveposSeg(ScaleT& plane, std::vector<QPoint>& Bzpoints, int ItemNo) const;
    bool ExistOn(ScaleT& plane, int ItemNo, int sx, int sy) const;
    int ExistOnNo(ScaleT& plane, int sx, int sy) const;
    int ExistOnDragNo(ScaleT& plane, int sx, int sy) const;
    bool Dragable(int ItemNo) const;

private:
    bool xLike(int code) const;
    bool yLike(int code) const;
    bool drawable(ScaleT& plane, const Tsegment& s) const;
};

TSegments& Segments();

// The vertex count class of a figure type: 0 none, 2, 3, 4 or 5 ("many").
int SegPieceCount(FigureType type);

} // namespace veltar
