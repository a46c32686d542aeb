#pragma once
// The region fill of one implicit function: pixels in the region (some
// and-group of relations all holding) are hatched with the object's pattern,
// each pixel word is rewritten to 16 (in the region) plus 1 (where a group's
// inequalities hold), and the coarse grid is rebuilt.  On screen pixels are
// written straight into the layer; when printing, hatch lines are drawn as
// vectors.

#include "plot/implicit/CfnCanvas.h"
#include "plot/implicit/CfnImage.h"
#include "plot/implicit/ImplicitRelation.h"

namespace veltar {

class ScaleT;
struct TPlotPixels;

// The pens of the canvases give the colours; subcfnimage may be null (printing).
void DrawCfnGraphsubplot(ScaleT& plane, const CfnCanvas& canvas, Tcfnimage* subcfnimage, bool AImageOn,
                         TPlotPixels& Plotpixels, const RegionGroups& groups, int ptnNo, bool bold);

} // namespace veltar
