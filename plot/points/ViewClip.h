#pragma once
// Segments, lines and rays of world coordinates brought into the view:
// lines and rays are cut where they meet the border of the drawing area, and
// ends far outside it are pulled in along the segment, so that the pixel
// coordinates handed to the canvas stay small and the visible part is exact.
//
// View coordinates are pixels × ResolutionFactor; W and H below are the area's
// size in those units (x.VHigh, y.VHigh times the factor).

#include "document/Segments.h"
#include "engine/values/Value.h"

#include <QPoint>

namespace veltar {

class ScaleT;

// Where the line through the view points p1, p2 meets the border of the area:
// q1 and q2 on the border, ordered in the direction from p1 to p2.  False when
// the line misses the area (or p1, p2 are not finite).
bool getEdgePoint(const ScaleT& plane, TpointE p1, TpointE p2, TpointE& q1, TpointE& q2);

// Converts the world segment (zx1, zy1)-(zx2, zy2) to view coordinates for
// the figure type `segtype`: Line the whole line across the area, Ray the ray
// from the first point through the second to the border, Rectangle a
// rectangle (corners outside the area put just beyond its edge), anything else
// a segment.  Ends
// farther than PixelLimit are moved along the segment to a safe distance off
// the area.  False when a line or ray misses the area or a coordinate is not
// finite.
bool GetWtoVSegE(ScaleT& plane, FigureType segtype, TpointE& pz1, TpointE& pz2, Extended zx1, Extended zy1,
                 Extended zx2, Extended zy2);
// The same, rounded to whole view units (RoundHalfUp).
bool GetWtoVSeg(ScaleT& plane, FigureType segtype, QPoint& pz1, QPoint& pz2, Extended zx1, Extended zy1,
                Extended zx2, Extended zy2);

} // namespace veltar
