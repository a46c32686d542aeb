/*
 * Records frames (colours, point values and parameters) into the afterimage store and replays them
 * at the current scale. SetBpntValue and ToAImage add frames. TakeAfterimageBase and
 * ClearBpntvalue maintain the base state whose point values and parameters SetBpntValue stores.
 * DrawBPnt walks the store from its first item and loads each frame into the live document slots.
 * It then draws figures, points and traces, marks what differs through ApplyFrameColours, and
 * draws graphs and implicit functions under those marks. The live slots and the plane's change
 * flags are shared with ordinary drawing, so ReplaySaved snapshots them before the first frame and
 * puts them back after the last.
 */
#include "plot/afterimages/Afterimages.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalState.h"
#include "plot/figures/FigureList.h"
#include "plot/graphs/LocusDrawing.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/implicit/CfnGraph.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/PointGraph.h"
#include "plot/raster/LinePrimitives.h"

#include <QPicture>

#include <cmath>
#include <memory>

namespace veltar {
namespace {

// The key code handed to the host's keyPressed when checking for a stop.
constexpr int kEscape = 27;
constexpr std::int32_t kCaptionOnlyColour = 0xFDFDFD; // not white, so the caption of the figure is drawn

// A frame records a hidden object as white (kWhiteBgr), so every "coloured" test below is a
// comparison with it.
bool White(std::int32_t colour) {
    return colour == kWhiteBgr;
}

// With no host installed there is nothing to press, so a replay then always runs to the end of the
// store.
bool EscapePressed() {
    return Eval().host && Eval().host->keyPressed(kEscape);
}

// Counts only slots that have text, are visible and are not white; ToAImage uses this to decide
// whether layer 2 is combined into layer 1.
bool AnyCfnShown() {
    for (int c = 1; c <= kCfnCount; ++c) {
        const TEquationFunction& e = Doc().Cfn[std::size_t(c)];
        if (!e.equation.TextType.empty() && e.visible && !White(e.Colorno)) return true;
    }
    return false;
}

// Two undefined points match whatever their coordinates, an undefined and a defined point never
// match, and otherwise pxv, Pyv and Prv must all be equal.
bool SamePosition(const TPointValue& a, const TPointValue& b) {
    if ((a.kind == PointKind::None) != (b.kind == PointKind::None)) return false;
    return a.kind == PointKind::None || (a.pxv == b.pxv && a.Pyv == b.Pyv && a.Prv == b.Prv);
}

// Everything a replay changes, kept to be put back.
struct ReplaySaved {
    // Members are initialised in declaration order when the object is built, so every copy is of
    // the state before the first frame is loaded; changes and loci are taken from the plane in the
    // constructor.
    std::unique_ptr<GraphRowStore> rows = std::make_unique<GraphRowStore>(Eval().graphs());
    ChangeTracking changes;
    decltype(DocumentSlots::Yfx) yfx = Doc().Yfx;
    decltype(DocumentSlots::Cfn) cfn = Doc().Cfn;
    decltype(DocumentSlots::Pnt) pnt = Doc().Pnt;
    TPntValue pointValues = Doc().PntValue;
    TParameter parameters = Doc().PrmSlots;
    TColorSet current = TheDocument().CurrentColorSet;
    TSegmentData figures = TheDocument().Segments;
    TLocuses loci;

    explicit ReplaySaved(const ScaleT& plane) : changes(plane.changes), loci(plane.LocusValue) {}

    // Runs once after the loop, whether it ended at the end of the store or at Escape, so a
    // stopped replay leaves the document as it found it.
    void restore(ScaleT& plane) {
        Eval().graphs() = *rows;
        plane.changes = changes;
        Doc().Yfx = yfx;
        Doc().Cfn = cfn;
        Doc().Pnt = pnt;
        Doc().PntValue = pointValues;
        Doc().PrmSlots = parameters;
        TheDocument().CurrentColorSet = current;
        TheDocument().Segments = figures;
        plane.LocusValue = loci;
        // The implicit-function layers hold the last frame now; the next drawing computes them anew.
        plane.changes.CfnDrawn.fill(false);
    }
};

// The figures in the frame's colours: a figure shows only what the frame
// recorded of it.
void DrawFrameFigures(ScaleT& plane, QPainter& canvas, const TColorSet& frame, const TSegmentData& figures) {
    // The live list is overwritten with the saved figures for each frame, so colours set for one
    // frame never carry into the next.
    TSegmentData& list = TheDocument().Segments;
    list = figures;
    const bool areas = TheDocument().options.AimgOfArea;
    for (int i = 1; i <= list.lastno; ++i) {
        Tsegment& s = list.Data[std::size_t(i)];
        s.Colorno = frame.SColor[std::size_t(i)];
        // Fill colours come from the frame only when the AimgOfArea option is on; otherwise the
        // fill is white and counts as not shown.
        s.DcolorNo = areas ? frame.sDColor[std::size_t(i)] : kWhiteBgr;
        s.AImage = !White(s.Colorno) || !White(s.DcolorNo);
        s.LabelAimage = !White(frame.sLColor[std::size_t(i)]);
        // A label recorded without its figure still needs AImage set, so the figure takes the
        // near-white kCaptionOnlyColour and no fill.
        if (s.LabelAimage && !s.AImage) {
            s.AImage = true;
            s.Colorno = kCaptionOnlyColour;
            s.DcolorNo = kWhiteBgr;
        }
    }
    Segments().SetPvalue(frame.pvalue);
    Segments().BShowAll(plane, canvas);
}

// Gives the objects the frame's colours and marks what differs from the
// previous frame, so that the pipeline's change tracking resamples exactly
// those.  Returns whether any graph and any implicit function is coloured.
struct Coloured {
    bool graphs = false;
    bool implicit = false;
};

// With first set, every graph, implicit function and curve-kind point is marked, because the
// plane's tracking still describes the live drawing. After that, an object is marked only when its
// colour or coloured state changes, a point's position differs from previous, or a parameter value
// differs from saved.
Coloured ApplyFrameColours(ScaleT& plane, const TColorSet& frame, const TPntValue& previous,
                           const TParameter& saved, bool first) {
    Coloured any;
    ChangeTracking& changes = plane.changes;
    changes.ClearChanges();
    for (int j = 1; j <= kYfxCount; ++j) {
        TEquationFunction& g = Doc().Yfx[std::size_t(j)];
        const std::int32_t colour = frame.yColor[std::size_t(j)];
        if (first || colour != g.Colorno) changes.MarkChanged(tk::Y1 + j - 1);
        g.Colorno = colour;
        g.visible = !White(colour);
        any.graphs = any.graphs || g.visible;
    }
    for (int c = 1; c <= kCfnCount; ++c) {
        TEquationFunction& e = Doc().Cfn[std::size_t(c)];
        const std::int32_t colour = frame.cColor[std::size_t(c)];
        if (first || colour != e.Colorno) changes.MarkChanged(tk::C1 + c - 1);
        e.Colorno = colour;
        e.visible = !White(colour);
        any.implicit = any.implicit || e.visible;
    }
    for (int i = 1; i <= kPntCount; ++i) {
        TPointFunction& p = Doc().Pnt[std::size_t(i)];
        const bool curveColoured = !White(frame.PColor[std::size_t(i)]);
        const bool markColoured = !White(frame.PDcolor[std::size_t(i)]);
        const bool recoloured =
            p.RcolorNo != frame.PColor[std::size_t(i)] || p.PColorNo != frame.PDcolor[std::size_t(i)];
        p.RcolorNo = frame.PColor[std::size_t(i)];
        p.PColorNo = frame.PDcolor[std::size_t(i)];
        if (IsCurveKind(p.kind)) {
            // Only curve-kind points take RAImage and PAImage here; any point slot is still marked
            // below when its stored position moved.
            if (first || recoloured || p.RAImage != curveColoured || p.PAImage != markColoured)
                changes.MarkChanged(TokenOfPointNumber(i));
            p.RAImage = curveColoured;
            p.PAImage = markColoured;
        }
        if (!SamePosition(frame.pvalue[std::size_t(i)], previous[std::size_t(i)]))
            changes.MarkChanged(TokenOfPointNumber(i));
    }
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (frame.prm(slot).Value != saved[std::size_t(slot - kFirstPrm)].Value)
            changes.MarkChanged(TokenOfParamSlot(slot));
    // All marks are collected before ExpandChanges runs once; afterwards CfnRedraw is raised,
    // never cleared, for each implicit function that is marked.
    changes.ObjectsChanged = true;
    changes.ExpandChanges();
    for (int c = 1; c <= kCfnCount; ++c)
        changes.CfnRedraw[c] = changes.CfnRedraw[c] || changes.Changed(tk::C1 + c - 1);
    return any;
}

// Evaluations during the replay then see the frame's point values and, for each slot from
// kFirstPrm to kLastPrm, its value and Calced flag.
void UseFrameValues(const TColorSet& frame) {
    Doc().PntValue = frame.pvalue;
    for (int slot = kFirstPrm; slot <= kLastPrm; ++slot) {
        Tparam& p = Doc().Prm(slot);
        p.Value = frame.prm(slot).Value;
        p.Calced = frame.prm(slot).Calced;
    }
}

} // namespace

// Colours come from InitialColorSet after a scale-style change and otherwise from CurrentColorSet.
// Positions and parameters always come from AfterimageBaseSet, the state TakeAfterimageBase
// recorded, not from the live slots.
void SetBpntValue(ScaleT& plane) {
    const Document& document = TheDocument();
    TColorSet frame = plane.changes.ScaleStyleChanged ? document.InitialColorSet : document.CurrentColorSet;
    frame.pvalue = document.AfterimageBaseSet.pvalue;
    frame.prmdata = document.AfterimageBaseSet.prmdata;
    Bpnt().AddItem(frame);
}

// Only the point values are reset to a default TPointValue; the base set's colours and parameters
// stay.
void ClearBpntvalue() {
    TPntValue& values = TheDocument().AfterimageBaseSet.pvalue;
    for (int i = 1; i <= kPntCount; ++i) values[std::size_t(i)] = TPointValue{};
}

void TakeAfterimageBase() {
    Document& document = TheDocument();
    document.AfterimageBaseSet = document.CurrentColorSet;
    document.AfterimageBaseSet.pvalue = Doc().PntValue;
    document.AfterimageBaseSet.prmdata = ParameterValuesOf(Doc().PrmSlots);
}

void DrawBPnt(ScaleT& plane, QPainter& canvas, bool printoutQ) {
    EvalState& eval = Eval();
    TBpnt& store = Bpnt();
    // Returns at once when a replay is already running (RecordingSuspended set) or nothing is
    // stored.
    if (eval.RecordingSuspended || store.empty()) return;
    eval.RecordingSuspended = true;
    ReplaySaved saved(plane);
    // The graph canvas of the drawing routines: a replay draws afterimages only.
    QPicture discarded;
    QPainter graph(&discarded);
    TPntValue traceStart{}; // the start-up values: nothing to trace from
    // The first frame's moved points are marked against the positions shown before the replay, not
    // against start-up values.
    TPntValue shownBefore = saved.pointValues;
    bool first = true;
    TColorSet frame;
    // With items 1 to 4 stored, frames is 4; while item 3 is read the percentage is 100 * 2 / 4 =
    // 50, and the host hears only when the integer value changes.
    const int frames = store.LastPoint() - store.FirstPoint() + 1;
    int shownPercent = -1; // the caption changes when the percentage does
    // Escape is checked before each frame, so the frames already drawn stay and restore still
    // runs.
    for (store.SetfirstItem(); !store.OutOfData() && !EscapePressed(); first = false) {
        const int percent = 100 * (store.NowPoint() - store.FirstPoint()) / frames;
        if (percent != shownPercent) Host().replayProgress(shownPercent = percent);
        store.readItem(frame);
        TheDocument().CurrentColorSet = frame;
        UseFrameValues(frame);
        DrawFrameFigures(plane, canvas, frame, saved.figures);
        // Points and the trace from the previous frame's positions are drawn before
        // ApplyFrameColours; for the first frame traceStart holds start-up values, so nothing is
        // traced.
        DrawPntGraph(plane, graph, canvas, frame.pvalue, CanvasTargets::FlaggedAfterimagesOnly);
        DrawLocus(plane, graph, canvas, traceStart, frame.pvalue);
        traceStart = frame.pvalue;
        // Loci, graphs and implicit functions are drawn after the marks so their recomputation
        // follows this frame's changes; shownBefore advances only after the comparison.
        const Coloured any = ApplyFrameColours(plane, frame, shownBefore, saved.parameters, first);
        shownBefore = frame.pvalue;
        getLocusValue(plane, false);
        DrawLocusEquation(plane, graph, canvas, CanvasTargets::FlaggedAfterimagesOnly);
        // Skipped when the frame left every graph white.
        if (any.graphs) {
            GetYfxvalue(plane);
            DrawYfxGraph(plane, graph, canvas, CanvasTargets::EveryObjectAsAfterimage);
        }
        if (any.implicit) {
            if (printoutQ)
                printCfnGraph(plane, graph, canvas, CanvasTargets::EveryObjectAsAfterimage);
            else
                DrawCfnGraph(plane, canvas, CanvasTargets::EveryObjectAsAfterimage);
        }
    }
    saved.restore(plane);
    eval.RecordingSuspended = false;
    Host().replayEnded();
}

void ToAImage(ScaleT& plane) {
    const Document& document = TheDocument();
    // The frame is built from what is visible now: hidden points, graphs, implicit functions and
    // figures, and figure slots above lastno, are recorded as white, and no figure label is
    // frozen.
    TColorSet frame = document.CurrentColorSet;
    frame.pvalue = Doc().PntValue;
    frame.prmdata = ParameterValuesOf(Doc().PrmSlots);
    for (int i = 1; i <= kPntCount; ++i) {
        const TPointFunction& p = Doc().Pnt[std::size_t(i)];
        TPointValue& v = frame.pvalue[std::size_t(i)];
        v.PAImage = v.RAImage = p.visible;
        v.LabelAimage = false;
        frame.PColor[std::size_t(i)] = p.visible ? p.RcolorNo : kWhiteBgr;
        frame.PDcolor[std::size_t(i)] = p.visible ? p.PColorNo : kWhiteBgr;
    }
    for (int j = 1; j <= kYfxCount; ++j) {
        const TEquationFunction& g = Doc().Yfx[std::size_t(j)];
        frame.yColor[std::size_t(j)] = g.visible ? g.Colorno : kWhiteBgr;
    }
    for (int c = 1; c <= kCfnCount; ++c) {
        const TEquationFunction& e = Doc().Cfn[std::size_t(c)];
        frame.cColor[std::size_t(c)] = e.visible ? e.Colorno : kWhiteBgr;
    }
    for (int s = 1; s <= kSegmentCount; ++s) {
        const Tsegment& f = document.Segments.Data[std::size_t(s)];
        const bool shown = s <= document.Segments.lastno && f.visible;
        frame.SColor[std::size_t(s)] = shown ? f.Colorno : kWhiteBgr;
        frame.sDColor[std::size_t(s)] = shown ? f.DcolorNo : kWhiteBgr;
        frame.sLColor[std::size_t(s)] = kWhiteBgr;
    }
    Bpnt().AddItem(frame);

    // Everything visible is drawn as afterimage into a picture clipped to VHigh + 1 view pixels
    // per axis, then painted onto layer 1. The inner scopes end each painter before its picture is
    // used.
    QPicture picture;
    {
        QPainter afterimage(&picture);
        afterimage.setClipRect(0, 0, plane.x.VHigh + 1, plane.y.VHigh + 1);
        SetMaskMode(afterimage);
        QPicture discarded;
        QPainter graph(&discarded);
        Segments().SetPvalue(Doc().PntValue);
        Segments().ShowAll(plane, graph, afterimage, CanvasTargets::EveryObjectAsAfterimage);
        DrawYfxGraph(plane, graph, afterimage, CanvasTargets::EveryObjectAsAfterimage);
        DrawPntGraph(plane, graph, afterimage, Doc().PntValue, CanvasTargets::EveryObjectAsAfterimage);
        DrawLocusEquation(plane, graph, afterimage, CanvasTargets::EveryObjectAsAfterimage);
    }
    {
        QPainter layer(&plane.Layer(1));
        layer.drawPicture(0, 0, picture);
    }
    // Implicit functions are not drawn into the picture; when one is shown, layer 2 is combined
    // with layer 1 by CombineAnd.
    if (AnyCfnShown()) CombineAnd(plane.Layer(1), plane.Layer(2));
}

void ClrAImage(ScaleT& plane, bool draw) {
    // The store is emptied and the afterimage and area changes are marked before any redraw.
    Bpnt().Init();
    plane.changes.AfterimagesChanged = true;
    plane.changes.MarkAreaChanged();
    if (!draw) return;
    DocumentOptions& options = TheDocument().options;
    const bool recording = options.CanAImg;
    // SetScales runs with CanAImg forced on and then put back as it was.
    options.CanAImg = true;
    plane.SetScales();
    options.CanAImg = recording;
    // The frame that redraw recorded goes too.
    Bpnt().Init();
}

// Frames are searched from the first item, and within a frame by slot number; the first hit wins.
int ExistOnNo(ScaleT& plane, int sx, int sy, Extended& rx, Extended& ry) {
    TBpnt& store = Bpnt();
    const int near = NearDistance();
    TColorSet frame;
    for (store.SetfirstItem(); !store.OutOfData();) {
        store.readItem(frame);
        for (int i = 1; i <= kPntCount; ++i) {
            const TPointValue& v = frame.pvalue[std::size_t(i)];
            const bool kind =
                v.kind == PointKind::Point || v.kind == PointKind::Circle || IsCurveKind(v.kind);
            // The slot must be visible now, whatever the frame recorded; other point kinds are
            // never hit.
            if (!kind || !Doc().Pnt[std::size_t(i)].visible) continue;
            // This is a square test with both view distances strictly below NearDistance: with
            // near 5, a point at view (100, 200) is hit from (104, 196) but not from (105, 200).
            if (std::abs(plane.x.WtoV(v.pxv) - sx) < near && std::abs(plane.y.WtoV(v.Pyv) - sy) < near) {
                rx = v.pxv;
                ry = v.Pyv;
                return i;
            }
        }
    }
    return 0;
}

} // namespace veltar
