#pragma once
// Snapping of a dragged or picked position (ReviseDragPos): a point bound to
// an implicit function stays on its curve; with curve snapping (the curve
// button or Alt) the position jumps onto a near implicit function, graph,
// curve, circle, line or point; with
// grid snapping (the scale button or Ctrl) each free coordinate jumps onto
// a near grid line, or onto the polar grid's circles and rays.

#include "engine/values/Extended.h"

namespace veltar {

class ScaleT;

struct SnapRequest {
    int pno = 0;             // the dragged point slot, 0 when picking (plotting, dialogs)
    bool xFree = true;       // the x coordinate may move onto the grid
    bool yFree = true;       // the y coordinate may move onto the grid
    bool wholePoint = false; // the point may be dragged in x and y (Dragable mode 4) or a pick mode is on
    bool alt = false;
    bool ctrl = false;
};

struct SnappedPosition {
    Extended x = 0, y = 0; // world coordinates, exact
    bool moved = false;    // something caught the position
};

// The snapping distance floor(3 NearDistance / 4) in pixels.
int SnapDistance();

// The position for view pixel (sx, sy) after snapping, in world coordinates.
SnappedPosition ReviseDragPos(ScaleT& plane, Extended sx, Extended sy, const SnapRequest& request);

} // namespace veltar
