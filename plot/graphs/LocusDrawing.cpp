/*
 * Draws the sampled curves and the point traces. DrawLocusEquation goes through the point slots,
 * sets pens and brushes on both canvases, and starts the shared PolyLineWriter for each visible
 * curve-kind point. CurveStrokes then turns that point's samples into Moveto/Lineto runs, flushed
 * with SendData. Point sequences also get a mark at each sample. Afterwards the current colour set
 * records which slots went to the afterimage. DrawLocus draws clipped trace pieces between two
 * point-value snapshots.
 */
#include "plot/graphs/LocusDrawing.h"

#include "document/Document.h"
#include "document/PenStyles.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalState.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/InteriorBrush.h"
#include "plot/points/PointGraph.h"
#include "plot/points/ViewClip.h"
#include "plot/raster/LinePrimitives.h"
#include "plot/raster/PolyLineWriter.h"

namespace veltar {
namespace {

// An interior of kWhiteBgr means no fill at all, not a white fill.
void SetCurvePens(QPainter& canvas, std::int32_t line, std::int32_t interior, int pattern, int width,
                  int style) {
    canvas.setPen(QPen(ColourOf(DisplayColour(line)), width, Qt::PenStyle(style)));
    canvas.setBrush(interior == kWhiteBgr ? QBrush(Qt::NoBrush)
                                          : InteriorBrush(pattern, DisplayColour(interior)));
}

// One curve's samples in view coordinates.
struct ViewSample {
    QPoint at;
    bool outside = false;
};

class CurveStrokes {
public:
    CurveStrokes(ScaleT& plane, const Tlocus& locus, PointKind kind)
        : plane_(plane), locus_(locus), kind_(kind) {}

    // An undefined sample ends the run, so the next defined one starts a new run with Moveto.
    void draw() {
        bool previousDefined = false;
        const TLocusPoint* previous = nullptr;
        ViewSample last;
        for (int i = 0; i < locus_.lastPointNo(); ++i) {
            const TLocusPoint& s = locus_.Pdata[std::size_t(i)];
            if (!s.effective) {
                previousDefined = false;
                continue;
            }
            const ViewSample here = toView(s);
            // Point sequences ignore the continuity bit; only undefined samples split them.
            const bool breaks = kind_ != PointKind::PointSequence && (locus_.continuity[std::size_t(i)] & 1);
            if (!previousDefined || breaks) {
                PolyLineWriter().Moveto(here.at.x(), here.at.y());
            } else if (here.outside || last.outside) {
                // A piece that leaves the area is clipped and drawn as a stroke of its own.
                QPoint from, to;
                // Flushes the run so far before the clipped piece, which becomes a stroke of its
                // own.
                PolyLineWriter().SendData();
                // The clip works from world coordinates, not the rounded view points. If no part
                // of the piece is visible, nothing is drawn.
                if (GetWtoVSeg(plane_, FigureType::Segment, from, to, previous->pxv, previous->Pyv, s.pxv,
                               s.Pyv)) {
                    PolyLineWriter().Moveto(from.x(), from.y());
                    PolyLineWriter().Lineto(to.x(), to.y());
                    PolyLineWriter().SendData();
                }
                // A new run starts at the current sample, so the following samples continue from
                // it.
                PolyLineWriter().Moveto(here.at.x(), here.at.y());
            } else {
                PolyLineWriter().Lineto(here.at.x(), here.at.y());
            }
            // Points into locus_.Pdata, which is not changed while drawing, so the pointer stays
            // valid through the loop.
            previous = &s;
            previousDefined = true;
            last = here;
        }
        // Flushes the last run.
        PolyLineWriter().SendData();
    }

private:
    ViewSample toView(const TLocusPoint& s) {
        // WtoVE tells whether the value lies outside the area; VEtoVplus then
        // reuses the flag for its own range check, so it is read in between.
        ViewSample v;
        const Extended vx = plane_.x.WtoVE(s.pxv);
        v.outside = plane_.x.OutOfArea;
        const Extended vy = plane_.y.WtoVE(s.Pyv);
        v.outside = v.outside || plane_.y.OutOfArea;
        v.at = QPoint(plane_.x.VEtoVplus(vx), plane_.y.VEtoVplus(vy));
        return v;
    }

    ScaleT& plane_;
    const Tlocus& locus_;
    PointKind kind_;
};

void DrawSequenceMarks(const Tlocus& locus, const TPointFunction& point, QPainter& canvas,
                       std::int32_t colour, ScaleT& plane) {
    // The mark radius is 0.8 of the point's pixel width, scaled by the resolution factor and
    // rounded.
    const double radius =
        RoundHalfUp(0.8L * PixelWidth(point.PWidth, Screen().DrawingScale()) * Plot().ResolutionFactor);
    for (const TLocusPoint& s : locus.Pdata) {
        if (!s.effective) continue;
        const QPointF at(double(plane.x.WtoVE(s.pxv)), double(plane.y.WtoVE(s.Pyv)));
        // Samples outside the area on either axis get no mark.
        if (plane.x.OutOfArea || plane.y.OutOfArea) continue;
        // PStyle 0 selects a filled mark.
        DrawPointMark(canvas, at, radius, point.PStyle == 0, colour, false);
    }
}

} // namespace

void DrawLocusEquation(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    TColorSet& current = TheDocument().CurrentColorSet;
    // Both arrays are reset first, so slots that are skipped or not drawn end up white.
    current.PColor.fill(kWhiteBgr);
    current.PDcolor.fill(kWhiteBgr);
    const int factor = Plot().ResolutionFactor;
    // The view position of the world origin, handed to PolyLineWriter.Init.
    const QPoint origin(plane.x.WtoV(0), plane.y.WtoV(0));
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointFunction& point = Doc().Pnt[std::size_t(slot)];
        if (!IsCurveKind(point.kind)) continue;
        // a: the curve goes to the afterimage as well. b: the sequence marks do.
        const bool a = point.visible && (AImageOn || point.RAImage);
        const bool b = point.visible && (AImageOn || point.PAImage);
        if (point.visible) {
            const Tlocus& locus = plane.LocusValue[std::size_t(slot)];
            const int width = PixelWidth(point.RWidth, Screen().DrawingScale()) * factor;
            const int style = LineStyleToPen(point.Lstyle);
            // Filling needs both a nonzero figure type and a non-white interior colour.
            const bool filled = point.FigType != 0 && point.DcolorNo != kWhiteBgr;
            SetCurvePens(graph, point.RcolorNo, point.DcolorNo, point.PtnNo, width, style);
            // Without a, the afterimage pens are white, so nothing shows there.
            SetCurvePens(afterimage, a ? AfterimageColour(point.RcolorNo) : kWhiteBgr,
                         a && filled ? AfterimageColour(point.DcolorNo) : kWhiteBgr, point.PtnNo, width,
                         style);
            PolyLineWriter().Init(&graph, &afterimage, a, AimageOnly, filled ? 3 : 1, point.FigType,
                                  origin.x(), origin.y());
            CurveStrokes(plane, locus, point.kind).draw();
            if (point.kind == PointKind::PointSequence && point.PColorNo != kWhiteBgr) {
                // The graph canvas gets marks only when it is being drawn at all.
                if (!AimageOnly) DrawSequenceMarks(locus, point, graph, point.PColorNo, plane);
                if (b) DrawSequenceMarks(locus, point, afterimage, AfterimageColour(point.PColorNo), plane);
            }
        }
        // The colour set is updated only when the graph canvas is drawn.
        if (!AimageOnly) {
            current.PColor[std::size_t(slot)] = a ? point.RcolorNo : kWhiteBgr;
            current.PDcolor[std::size_t(slot)] =
                b && point.kind == PointKind::PointSequence ? point.PColorNo : kWhiteBgr;
        }
    }
    // Clears the last curve's fill brush so that later drawing on these canvases does not inherit
    // it.
    graph.setBrush(Qt::NoBrush);
    afterimage.setBrush(Qt::NoBrush);
}

void DrawLocus(ScaleT& plane, QPainter& graph, QPainter& afterimage, const TPntValue& before,
               const TPntValue& after) {
    const int factor = Plot().ResolutionFactor;
    // While recording is suspended, traces go only to the afterimage canvas.
    const bool replaying = Eval().RecordingSuspended;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointValue& from = before[std::size_t(slot)];
        const TPointValue& to = after[std::size_t(slot)];
        const int trace = to.Lwidth;
        // Only slots that are a plain Point in both snapshots and have a trace width other than 0
        // and 255 leave a trace.
        if (!Doc().Pnt[std::size_t(slot)].visible || from.kind != PointKind::Point ||
            to.kind != PointKind::Point || trace == 0 || trace == 255)
            continue;
        QPoint p1, p2;
        // Skips pieces that lie wholly outside the visible area.
        if (!GetWtoVSeg(plane, FigureType::Segment, p1, p2, from.pxv, from.Pyv, to.pxv, to.Pyv)) continue;
        // The same afterimage-coloured pen is used on both canvases.
        const QPen pen(ColourOf(DisplayColour(AfterimageColour(to.PColorNo))),
                       PixelWidth(trace, Screen().DrawingScale()) * factor);
        const QPolygon piece{p1, p2};
        afterimage.setPen(pen);
        GeoPolylineCap(afterimage, piece);
        if (!replaying) {
            graph.setPen(pen);
            GeoPolylineCap(graph, piece);
        }
    }
}

} // namespace veltar
