#pragma once
// Afterimages on the plane: recording the frame of each drawing into the
// afterimage store, replaying the whole store at the current scale (after a
// zoom, a resize or a deletion, and for pictures and printing), freezing or
// erasing everything, and finding a stored point under the mouse.

#include "engine/values/Value.h"

#include <QImage>
#include <QPainter>

namespace veltar {

class ScaleT;

// Adds the previous drawing's frame to the store: the colours of the current
// colour set (white after a change of scale style), the point values and
// parameters of the afterimage base state.
void SetBpntValue(ScaleT& plane);
// The base state's point values back to the start-up ones (all undefined).
void ClearBpntvalue();
// After a recomputation of points and parameters: the base state takes the
// current colour set with the new point values and parameters.
void TakeAfterimageBase();

// Replays every stored frame onto `canvas` (figures, points, traces between
// consecutive frames, curve-kind points, graphs and implicit functions in
// the colours the frame recorded); everything the replay changes is
// restored.  With printoutQ implicit functions are computed onto the canvas
// instead of onto their layers.  Escape stops it; what was drawn stays.
void DrawBPnt(ScaleT& plane, QPainter& canvas, bool printoutQ);

// Freezes everything visible into the afterimages (the afterimage layer and
// one frame of the store).
void ToAImage(ScaleT& plane);
// Erases all afterimages; with draw, a full redraw follows whose own frame
// is not kept either.
void ClrAImage(ScaleT& plane, bool draw);

// The first stored point (of a frame, oldest first) within NearDistance of
// the view position (sx, sy): its slot, with its stored world position in
// (rx, ry); 0 when there is none.
int ExistOnNo(ScaleT& plane, int sx, int sy, Extended& rx, Extended& ry);

} // namespace veltar
