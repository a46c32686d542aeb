/*
 * Draws the implicit functions C1..C9. On screen each one is redrawn into its own layer only when
 * its CfnRedraw flag is set, and the layer is then ANDed onto layer 2. Printing draws them
 * straight onto the given canvases. For one function, DrawCfnGraphsubPlus clears the shared bit
 * plane and runs DrawCfnGraphsub on each relation with bit 1 << k. It then fills the region from
 * those bits, and for systems with BdrNo >= 3 it traces the boundaries again on top. Choose picks
 * each relation's method, and the gesture scan width makes a coarse drawing count as not yet
 * drawn.
 */
#include "plot/implicit/CfnGraph.h"

#include "document/Document.h"
#include "document/PenStyles.h"
#include "engine/compiler/Tokens.h"
#include "engine/values/Numeric.h"
#include "plot/implicit/CfnPlotPixels.h"
#include "plot/implicit/CfnRegion.h"
#include "plot/implicit/ConnectLines.h"
#include "plot/implicit/ImplicitConic.h"
#include "plot/implicit/ImplicitExplicit.h"
#include "plot/implicit/ImplicitRelation.h"
#include "plot/implicit/ImplicitRows.h"
#include "plot/implicit/ImplicitTables.h"
#include "plot/implicit/ImplicitTrace.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <QPicture>

#include <optional>

namespace veltar {
namespace {

bool Drawable(const TEquationFunction& e) {
    // A white colour counts as not drawable, like empty text or a hidden function.
    return !e.equation.TextType.empty() && e.Colorno != kWhiteBgr && e.visible;
}

int LinePixels(const TEquationFunction& e) {
    return PixelWidth(e.Lwidth, Screen().DrawingScale());
}

void SetPen(QPainter* painter, std::int32_t colour, int width, Qt::PenStyle style) {
    if (!painter) return;
    QPen pen(ColourOf(DisplayColour(colour)));
    pen.setWidth(width);
    pen.setStyle(style);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

void ResetPen(QPainter* painter) {
    if (!painter) return;
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(QBrush(Qt::black));
}

// The boundary of "<", ">" and "<>" follows BdrNo: 1, 4 dashed; 2, 5 not drawn; else solid and lighter.
void SetBoundaryPens(const CfnCanvas& canvas, const TEquationFunction& cfunc, int relation) {
    std::int32_t colour = cfunc.Colorno;
    Qt::PenStyle style = LineStyleToPen(cfunc.Lstyle);
    // Equations and non-strict relations keep their own colour and line style.
    if (IsStrictRelation(relation)) {
        switch (cfunc.BdrNo) {
        case 1:
        case 4:
            style = Qt::DashLine;
            break;
        case 2:
        case 5:
            colour = kWhiteBgr, style = Qt::NoPen;
            break;
        default:
            colour = LightenColour(cfunc.Colorno, 0.6), style = Qt::SolidLine;
            break;
        }
    }
    const int width = RoundHalfUp(Extended(LinePixels(cfunc)) * Plot().ResolutionFactor);
    if (!canvas.AimageOnly) SetPen(canvas.graph, colour, width, style);
    // The afterimage gets the lighter colour only when the afterimage is on and the boundary is
    // drawn at all; otherwise its pen is white.
    const bool aiOn = canvas.AImageOn || cfunc.AImage;
    const std::int32_t lighter = AfterimageColour(colour);
    SetPen(canvas.afterimage, aiOn && colour != kWhiteBgr ? lighter : kWhiteBgr, width, style);
}

// Width-1 solid pens. FillOnScreen reads these pen colours back as the fill colours.
void SetRegionPens(const CfnCanvas& canvas, const TEquationFunction& cfunc) {
    SetPen(canvas.afterimage, AfterimageColour(cfunc.Colorno), 1, Qt::SolidLine);
    SetPen(canvas.graph, cfunc.Colorno, 1, Qt::SolidLine);
}

// While a drag or a held button lasts the relations are scanned at the
// coarsest width, so that the picture follows the mouse; the drawing that
// follows the gesture scans them again at the chosen width.
constexpr int kGestureScanWidth = 8;

int ScanWidthChosen() {
    const int s = TheDocument().options.ScanWidth;
    // Any stored value other than 1, 2, 4 or 8 is treated as 4.
    return s == 1 || s == 2 || s == 4 || s == 8 ? s : 4;
}

int ScanWidth() {
    // Compared with ScanWidthChosen in DrawCfnGraph to decide whether the layer counts as drawn.
    return Host().dragging() ? kGestureScanWidth : ScanWidthChosen();
}

struct MethodChoice {
    ImplicitMethod method = ImplicitMethod::None;
    std::optional<ImplicitRelation> relation;
    ImplicitTables tables;
};

// Tests in order. If the relation cannot be split, the method is None. A single relation that is
// explicit in y, at a resolution factor below 2, is Explicit. If the tables cannot be prepared or
// do not fit the world, the method is Scan. Otherwise a quadratic is Conic where conics are
// allowed, and anything else is Interpolated.
void Choose(ScaleT& plane, const TEquationFunction& cfunc, int k, bool onlyone, const PixelWorld& world,
            MethodChoice& choice) {
    choice.relation = SplitRelation(cfunc.subequations[k]);
    if (!choice.relation) return;
    if (onlyone && Plot().ResolutionFactor < 2 && IsExplicitInY(cfunc.subequations[k])) {
        choice.method = ImplicitMethod::Explicit;
        return;
    }
    const TVeltarfunction& F = choice.relation->difference;
    if (!choice.tables.prepare(plane, F) || !choice.tables.fits(F, world)) {
        choice.method = ImplicitMethod::Scan;
        return;
    }
    // Conics are allowed only when the curve is traced in the first pass, that is for a single
    // relation or when BdrNo < 3.
    const bool conicAllowed = onlyone || cfunc.BdrNo < 3;
    choice.method =
        conicAllowed && choice.tables.isQuadratic() ? ImplicitMethod::Conic : ImplicitMethod::Interpolated;
}

bool Trace(ScaleT& plane, const CfnCanvas& canvas, MethodChoice& choice, const PixelWorld& world,
           TraceJob job, bool traceCurve) {
    // With no curve to trace and no region bits to set, there is nothing to do, and this counts as
    // finished.
    if (!traceCurve && job.plotbit == 0) return true;
    // Every method other than Scan reads its values from the interpolation tables.
    const bool interpolated = choice.method != ImplicitMethod::Scan;
    if (interpolated) choice.tables.prepareColumns(world);
    // During a drag the rows are scanned at width 8.
    RelationRows rows(plane, choice.relation->difference, world, ScanWidth(),
                      interpolated ? &choice.tables : nullptr);
    TconnectLines lines;
    // Only a traced curve gets a line collector; otherwise job.lines is not set here and the trace
    // only sets region bits.
    if (traceCurve) {
        lines.init(canvas.graph, canvas.afterimage, canvas.AImageOn, canvas.AimageOnly, false);
        job.lines = &lines;
    }
    return TraceRelation(rows, world.rows(), job);
}

} // namespace

TPlotPixels& SharedPlotPixels() {
    // One static bit plane, so its storage is kept between computations.
    static TPlotPixels pixels;
    return pixels;
}

// Runs the same selection as DrawCfnGraphsub without drawing anything.
ImplicitMethod ChooseImplicitMethod(ScaleT& plane, const TEquationFunction& cfunc, int k, bool onlyone) {
    const PixelWorld world(plane);
    MethodChoice choice;
    Choose(plane, cfunc, k, onlyone, world, choice);
    return choice.method;
}

bool DrawCfnGraphsub(ScaleT& plane, const CfnCanvas& canvas, const TEquationFunction& cfunc, int k,
                     TPlotPixels& Plotpixels, std::uint16_t plotbit, bool onlyone, bool type1) {
    const PixelWorld world(plane);
    MethodChoice choice;
    Choose(plane, cfunc, k, onlyone, world, choice);
    // A relation that cannot be split draws nothing but does not count as stopped.
    if (choice.method == ImplicitMethod::None) return true;
    const int relation = choice.relation->relation;
    SetBoundaryPens(canvas, cfunc, relation);
    const bool aiOn = canvas.AImageOn || cfunc.AImage;
    // A copy carrying aiOn, so that a function's own AImage flag turns on its afterimage tracing.
    CfnCanvas drawing = canvas;
    drawing.AImageOn = aiOn;
    TraceJob job;
    job.pixels = &Plotpixels;
    job.relation = relation;
    job.factor = Plot().ResolutionFactor;
    bool finished = true;
    if (!type1) {
        // Only systems come here, and they are never explicit, nor conics when BdrNo >= 3.
        job.boundaryPass = true;
        // Traces only the boundary part of the curve, after the fill.
        finished = Trace(plane, drawing, choice, world, job, true);
    } else if (choice.method == ImplicitMethod::Explicit) {
        // An equation passes plotbit 0, so it sets no region bits.
        DrawExplicitRelation(plane, *choice.relation, *canvas.graph, *canvas.afterimage, aiOn,
                             canvas.AimageOnly, LinePixels(cfunc), &Plotpixels,
                             relation == tk::Equal ? 0 : plotbit);
    } else {
        // A system whose boundaries are drawn after the fill traces nothing now.
        const bool traceCurve = onlyone || cfunc.BdrNo < 3;
        // The conic curve comes from its closed formula. The Trace below then only sets region
        // bits, since its curve tracing is off.
        if (choice.method == ImplicitMethod::Conic) {
            DrawConicCurve(plane, choice.relation->difference, world, canvas.graph, canvas.afterimage, aiOn,
                           canvas.AimageOnly);
        }
        job.plotbit = relation == tk::Equal ? 0 : plotbit;
        finished =
            Trace(plane, drawing, choice, world, job, traceCurve && choice.method != ImplicitMethod::Conic);
    }
    ResetPen(canvas.graph);
    ResetPen(canvas.afterimage);
    return finished;
}

bool DrawCfnGraphsubPlus(ScaleT& plane, const CfnCanvas& canvas, Tcfnimage* subcfnimage,
                         const TEquationFunction& cfunc) {
    const int n = int(cfunc.subequations.size());
    if (n == 0) return true;
    TPlotPixels& pixels = SharedPlotPixels();
    // Clears one word per pixel over columns 0..VHigh and rows 0..VHigh of the y axis.
    pixels.reset(plane.x.VHigh + 1, plane.y.VHigh + 1);
    const RegionGroups groups = BuildBitLists(cfunc);
    for (int k = 0; k < n; ++k) {
        // Escape is checked before each relation; a stop returns false with the fill not done.
        if (ImplicitEscapePressed()) return false;
        if (!DrawCfnGraphsub(plane, canvas, cfunc, k, pixels, std::uint16_t(1u << k), n == 1, true))
            return false;
    }
    const std::optional<ImplicitRelation> first = SplitRelation(cfunc.subequations[0]);
    // A lone equation, or a single relation that cannot be split, has no region, so no fill is
    // drawn.
    const bool singleEquation = n == 1 && (!first || first->relation == tk::Equal);
    if (!singleEquation) {
        SetRegionPens(canvas, cfunc);
        // Bold hatching unless BdrNo >= 5 or the line is under 6 pixels wide.
        const bool bold = !(cfunc.BdrNo >= 5 || LinePixels(cfunc) < 6);
        DrawCfnGraphsubplot(plane, canvas, subcfnimage, canvas.AImageOn || cfunc.AImage, pixels, groups,
                            cfunc.HptnNo, bold);
        ResetPen(canvas.graph);
        ResetPen(canvas.afterimage);
    }
    // Systems with BdrNo >= 3 had no curve traced in the first pass; their boundaries go on top of
    // the fill here.
    if (n > 1 && cfunc.BdrNo >= 3)
        for (int k = 0; k < n; ++k)
            if (!DrawCfnGraphsub(plane, canvas, cfunc, k, pixels, std::uint16_t(1u << k), false, false))
                return false;
    return true;
}

void DrawCfnGraph(ScaleT& plane, QPainter& Acanvas, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    Document& document = TheDocument();
    for (int i = 1; i <= kCfnCount; ++i) {
        const TEquationFunction& e = Doc().Cfn[i];
        const bool drawable = Drawable(e);
        if (!AimageOnly)
            document.CurrentColorSet.cColor[i] = drawable && (e.AImage || AImageOn) ? e.Colorno : kWhiteBgr;
        if (!drawable) continue;
        // C i is cached on layer i + 2 and kept between drawings while CfnRedraw is not set.
        QImage& layer = plane.Layer(i + 2);
        if (plane.changes.CfnRedraw[i]) {
            layer.fill(ColourOf(kBackgroundColour));
            QPainter graph(&layer);
            // Clipped to the drawing area, the same size as the bit plane.
            graph.setClipRect(0, 0, plane.x.VHigh + 1, plane.y.VHigh + 1);
            SetMaskMode(graph);
            // The layer itself is graphImage, so FillOnScreen writes the fill straight into its
            // pixels.
            const CfnCanvas canvas{&graph, &Acanvas, &layer, AImageOn, AimageOnly, false};
            DrawCfnGraphsubPlus(plane, canvas, &plane.cfnImages[i], e);
            // A coarse scan of a gesture counts as not drawn: the next drawing scans it again.
            plane.changes.CfnDrawn[i] = ScanWidth() == ScanWidthChosen();
        }
        // Every drawable layer, cached or just redrawn, is ANDed onto layer 2.
        CombineAnd(plane.Layer(2), layer);
    }
}

void printCfnGraph(ScaleT& plane, QPainter& GCanvas, QPainter& Acanvas, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    for (int i = 1; i <= kCfnCount; ++i) {
        const TEquationFunction& e = Doc().Cfn[i];
        if (!Drawable(e)) continue;
        // Printing: graphImage is null, printoutQ selects vector hatching, and no grid is kept.
        // Escape's result is ignored.
        const CfnCanvas canvas{&GCanvas, &Acanvas, nullptr, AImageOn, AimageOnly, true};
        DrawCfnGraphsubPlus(plane, canvas, nullptr, e);
    }
}

} // namespace veltar
