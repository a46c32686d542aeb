#pragma once
// The implicit functions and inequalities C1..C9: each computed into its own
// cached layer (C i on layer i + 2) and combined onto layer 2, or computed
// straight onto a canvas for export and printing.  A relation is computed
// by one of four methods: explicit in y (as a y = f(x) graph), a conic
// (closed formula), polynomial interpolation from 11 x 11 nodes, or a scan
// of the pixel rows; curves are traced by marching squares and regions
// hatched from a bit-plane per relation.

#include "engine/evaluation/DocumentSlots.h"
#include "plot/implicit/CfnCanvas.h"
#include "plot/implicit/CfnImage.h"
#include "plot/pipeline/CanvasTargets.h"

#include <QPainter>

#include <cstdint>

namespace veltar {

class ScaleT;
struct TPlotPixels;

// Layers: recomputes every drawable C i whose CfnRedraw flag is set, then
// ANDs each drawable layer onto layer 2 (filled by the caller).
void DrawCfnGraph(ScaleT& plane, QPainter& Acanvas, CanvasTargets targets);
// Export and printing: every drawable C i straight onto the canvases (no layers, no grids).
void printCfnGraph(ScaleT& plane, QPainter& GCanvas, QPainter& Acanvas, CanvasTargets targets);

// One implicit function (all its relations, the region fill and, for a
// system with BdrNo >= 3, the boundaries on top); subcfnimage may be null.
// False when Escape stopped it.
bool DrawCfnGraphsubPlus(ScaleT& plane, const CfnCanvas& canvas, Tcfnimage* subcfnimage,
                         const TEquationFunction& cfunc);
// Relation k of cfunc: type1 draws its curve and sets its region bits
// (plotbit) in Plotpixels; otherwise only the boundary where it bounds the
// filled region.  False when Escape stopped it.
bool DrawCfnGraphsub(ScaleT& plane, const CfnCanvas& canvas, const TEquationFunction& cfunc, int k,
                     TPlotPixels& Plotpixels, std::uint16_t plotbit, bool onlyone, bool type1);

enum class ImplicitMethod { None, Explicit, Conic, Interpolated, Scan };
// The method relation k of cfunc is computed with on the current plane and resolution.
ImplicitMethod ChooseImplicitMethod(ScaleT& plane, const TEquationFunction& cfunc, int k, bool onlyone);

} // namespace veltar
