#include "plot/pipeline/ScaleT.h"

#include "plot/raster/LayerImage.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/HistoryCommands.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalState.h"
#include "engine/values/Numeric.h"
#include "plot/afterimages/Afterimages.h"
#include "plot/axes/Axes.h"
#include "plot/figures/FigureList.h"
#include "plot/graphs/LocusDrawing.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/implicit/CfnGraph.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/pipeline/DrawingStages.h"
#include "plot/pipeline/PaintingThread.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/PlotState.h"
#include "plot/points/PointGraph.h"
#include "plot/points/PointValues.h"
#include "plot/raster/LayerImage.h"
#include "plot/raster/LinePrimitives.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace veltar {
namespace {

std::unique_ptr<ScaleT>& Instance() {
    static std::unique_ptr<ScaleT> plane;
    return plane;
}

bool CfnOn() {
    for (int c = 1; c <= kCfnCount; ++c) {
        const TEquationFunction& e = Doc().Cfn[c];
        if (!e.equation.TextType.empty() && e.Colorno != kWhiteBgr && e.visible) return true;
    }
    return false;
}

} // namespace

void CombineAnd(QImage& target, const QImage& source) {
    // Both are RGB32 images of the drawing area: the raster operation source
    // AND destination word by word, without a painter's set-up and threads.
    const QImage rgb =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(target.width(), rgb.width());
    const int height = std::min(target.height(), rgb.height());
    for (int row = 0; row < height; ++row) {
        auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(row));
        const auto* from = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(row));
        for (int column = 0; column < width; ++column) to[column] &= from[column];
    }
}

ScaleT::ScaleT() : x(u'x', TheDocument().xAxis), y(u'y', TheDocument().yAxis), plane(TheDocument().plane) {
    x.onMappingChanged = [this] { changes.MarkAreaChanged(); };
    x.SetRatio();
    y.SetRatio();
    SetXvalue();
    // Layer 0 is made by the first SetViewSize or drawing: the document's
    // stored size is rarely the drawing area's.
    applyViewSize(x.VHigh, y.VHigh);
}

TAValue& ScaleT::Xvalue() {
    return Eval().graphs().standardX;
}

TyfxValue& ScaleT::YfxValue(int k) {
    return Eval().graphs().row(k);
}

void ScaleT::SetViewSize(int width, int height) {
    applyViewSize(width, height);
    fillLayer(0);
}

void ScaleT::applyViewSize(int width, int height) {
    // The view range always starts at pixel 0 (the sampled rows and the
    // layers are indexed from there), whatever a file said.
    x.VLow = y.VLow = 0;
    x.VHigh = std::clamp(width, 1, kMaxViewWidth);
    y.VHigh = std::clamp(height, 1, kMaxViewHeight);
    // Layer 0 keeps its pixels when the size stays: a new one would cost an
    // area-sized allocation.
    if (GraphLayers[0].size() != QSize(x.VHigh + 1, y.VHigh + 1)) GraphLayers[0] = QImage();
    std::fill(GraphLayers.begin() + 1, GraphLayers.end(), QImage());
    changes.CfnDrawn.fill(false);
    for (Tcfnimage& grid : cfnImages) grid.invalidate();
    x.SetRatio();
    y.SetRatio();
    SetXvalue();
    changes.ObjectsChanged = true;
    changes.ScaleStyleChanged = true;
    changes.MarkAreaChanged();
    changes.MarkChangedRange(tk::Y1, tk::Y20);
}

void ScaleT::SetXvalue() {
    TAValue& row = Xvalue();
    for (int i = x.VLow - 1; i <= 2501; ++i) row.D(i) = MakeReal(x.VtoW(i));
    row.constance = false;
    GraphRowStore& store = Eval().graphs();
    store.axis = EvalAxis{x.VLow, x.VHigh};
    store.standardXChanged();
}

bool ScaleT::SetArea(Extended lx, Extended ly, Extended hx, Extended hy, bool draw) {
    if (!(lx < hx) || !(ly < hy)) return false;
    x.SetArea(lx, hx);
    y.SetArea(ly, hy);
    x.SetRatio();
    if (TheDocument().options.AreaRectify && x.NUmberR >= 1) {
        const Extended a = x.ScaleWidth();
        const Extended c = x.Low < 0 && 0 < x.High ? 0 : std::trunc((x.Low + x.High) / 2 / a) * a;
        const Extended g = x.VtoW(x.WtoV(c));
        Extended l = x.VtoW(x.WtoV(c + a));
        if (l == g) l = g + 1;
        const Extended u = a / (l - g);
        x.Low = (x.Low - c) * u + g;
        x.High = (x.High - c) * u + g;
        x.SetRatio();
        SetXvalue();
        const Extended m = (y.Low + y.High) / 2;
        y.Low = (y.Low - m) * u + m;
        y.High = (y.High - m) * u + m;
        y.SetRatio();
        const Extended G = y.Low < 0 && 0 < y.High ? y.VtoW(y.WtoV(0)) : 0;
        y.Low -= G;
        y.High -= G;
        y.SetRatio();
    } else {
        SetXvalue();
        y.SetRatio();
    }
    changes.ScaleStyleChanged = true;
    changes.MarkChangedRange(tk::Y1, tk::Y20);
    changes.MarkChanged(tk::X);
    changes.MarkChanged(tk::Y);
    changes.MarkAreaChanged();
    if (draw) SetScales();
    return true;
}

bool ScaleT::SetAreaplus(Extended lx, Extended ly, Extended hx, Extended hy, bool draw) {
    if (!Host().dragging()) PushArea(false);
    return SetArea(lx, ly, hx, hy, draw);
}

void ScaleT::AreaSquare(Extended k) {
    const Extended m = (y.High + y.Low) / 2;
    const Extended b = Extended(y.VHigh) / x.VHigh * (x.High - x.Low) / 2;
    y.Low = m - k * b;
    y.High = m + k * b;
    changes.MarkAreaChanged();
    changes.ScaleStyleChanged = true;
}

void ScaleT::zoomX(Extended kx, Extended ky, Extended px, Extended py) {
    SetAreaplus(px + (x.Low - px) / kx, py + (y.Low - py) / ky, px + (x.High - px) / kx,
                py + (y.High - py) / ky, true);
}

bool ScaleT::AxisOn() const {
    return plane.AxisOnF && TheDocument().options.AxisType == 0;
}

void ScaleT::SetAxiswidth(int w) {
    plane.FAxisWidth = std::uint8_t(w <= 0 ? 1 : std::min(w, 3));
}

Extended ScaleT::pscaxiswidthE() const {
    const int factor = Plot().ResolutionFactor;
    Extended w = Extended(plane.FAxisWidth) * Screen().ScreenScale * factor * Screen().PresentationPenScale();
    return factor >= 2 ? w * 1.3L : w;
}

int ScaleT::pscaxiswidth() const {
    return RoundHalfUp(pscaxiswidthE());
}

int ScaleT::Dd() const {
    return RoundHalfUp(4 * Plot().ResolutionFactor * Screen().ScreenScale) + pscaxiswidth();
}

QImage& ScaleT::Layer(int index) {
    QImage& layer = GraphLayers[std::size_t(index)];
    if (layer.isNull()) {
        layer = NewLayerImage(QSize(x.VHigh + 1, y.VHigh + 1));
        layer.fill(ColourOf(kBackgroundColour));
    }
    return layer;
}

void ScaleT::fillLayer(int index) {
    // A layer made now is blank already.
    if (GraphLayers[std::size_t(index)].isNull())
        Layer(index);
    else
        GraphLayers[std::size_t(index)].fill(ColourOf(kBackgroundColour));
}

void ScaleT::copyOnto(int target, const QImage& source) {
    // Into the target's own pixels: a new image for every redraw would cost
    // an area-sized allocation and its page faults each time.
    QImage& layer = Layer(target);
    if (layer.size() != source.size() || layer.format() != source.format()) {
        layer = source.copy();
        return;
    }
    std::memcpy(layer.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
}

void ScaleT::playOnto(int layer, const QPicture& picture) {
    QPainter p(&Layer(layer));
    p.drawPicture(0, 0, picture);
}

void ScaleT::combineOnto(int target, int source) {
    combineOnto(target, Layer(source));
}

void ScaleT::combineOnto(int target, const QImage& source) {
    CombineAnd(GraphLayers[std::size_t(target)], source);
}

void ScaleT::SetScales() {
    // An escape that ended the previous redraw does not end this one.
    ClearEvaluationStop();
    RunOnPaintingThread([this] {
        SetAimage();
        SetFGraph();
    });
    {
        QPainter p(&GraphLayers[0]);
        SetVIline(*this, p, true);
    }
    const bool objectsChanged = changes.ObjectsChanged || changes.PresentationChanged;
    changes.ClearChanges();
    {
        QPainter p(&GraphLayers[0]);
        Host().drawOverlays(*this, p);
    }
    Host().drawingFinished(*this, objectsChanged);
}

void ScaleT::SetAimage() {
    const DocumentOptions& options = TheDocument().options;
    const bool dragging = Host().dragging();
    // The layer is drawn anew from the store when the area, the visibility or
    // the store changed; the last frame's picture is then stored, not played.
    const bool redrawLayer = changes.AreaChanged || changes.VisibilityChanged || changes.AfterimagesChanged;
    if ((changes.ObjectsChanged || changes.AreaChanged) && options.CanAImg &&
        !(options.AimgOnMouseup && dragging)) {
        SetBpntValue(*this);
        if (!redrawLayer) playOnto(1, AfterimageMeta);
    }
    if (redrawLayer && Bpnt().empty()) {
        // Without afterimages the layer is blank: it is made blank when a
        // frame is first played onto it.
        GraphLayers[1] = QImage();
    } else if (redrawLayer) {
        fillLayer(1);
        // The stored afterimages are replayed straight onto their layer: the
        // picture would only be played there, and recording and checking a
        // picture of hundreds of frames costs more than drawing them.
        QPainter p(&GraphLayers[1]);
        p.setClipRect(0, 0, x.VHigh + 1, y.VHigh + 1);
        SetMaskMode(p);
        DrawBPnt(*this, p, false);
    }
    const QSize area(x.VHigh + 1, y.VHigh + 1);
    if (changes.AreaChanged || changes.ScaleStyleChanged || AxesImage.size() != area) {
        // The axes picture is kept as a finished image: replaying it is one AND of two images.
        if (AxesImage.size() != area) AxesImage = NewLayerImage(area);
        AxesImage.fill(ColourOf(kBackgroundColour));
        QPainter p(&AxesImage);
        if (drawsAxes) SetAxes(*this, p);
    }
    // Without afterimages the composed picture starts as the axes alone.
    if (Bpnt().empty()) {
        copyOnto(0, AxesImage);
        return;
    }
    copyOnto(0, Layer(1));
    combineOnto(0, AxesImage);
}

void ScaleT::SetFGraph() {
    DrawGraph(false);
    if (CfnOn()) combineOnto(0, 2);
    QPainter p(&GraphLayers[0]);
    DrawPntGraph2(*this, p);
}

void ScaleT::DrawGraph(bool AimageOnly) {
    PlaneHost& host = Host();
    const bool scripted = host.scriptRunning();
    if (drawing_ && !scripted) return;
    const bool outer = !drawing_;
    drawing_ = true;
    ++drawCount_;
    host.readParameters(*this);
    if (!scripted && !host.loadingFile()) host.runTriggeredScripts(*this);
    changes.CfnRedraw.fill(false);
    if (changes.ObjectsChanged) {
        changes.ExpandChanges();
        // Parameters defined by expressions are computed anew, at most once, when next read.
        for (int slot = 1; slot <= kLastPrm; ++slot) Doc().Prm(slot).Calced = !Doc().Prm(slot).Defmode;
        PreviousPointValues = Doc().PntValue;
        GetPrmPntValue(*this);
        TakeAfterimageBase();
    } else if (changes.VisibilityChanged) {
        RefreshPointAfterimageFlags();
    }
    EvaluateIntervalEnds();

    AfterimageMeta = QPicture();
    // The afterimage picture stays open through the implicit functions (a
    // picture cannot be reopened without losing what it holds).
    QPainter afterimage(&AfterimageMeta);
    afterimage.setClipRect(0, 0, x.VHigh + 1, y.VHigh + 1);
    SetMaskMode(afterimage);
    {
        // The graph picture is replayed onto layer 0 right after it is made and
        // nowhere else, so it is drawn there directly.
        QPainter graph(&GraphLayers[0]);
        graph.setClipRect(0, 0, x.VHigh + 1, y.VHigh + 1);
        SetMaskMode(graph);
        DrawObjectStages(*this, graph, afterimage, DrawingPass::Screen,
                         AimageOnly ? CanvasTargets::FlaggedAfterimagesOnly
                                    : CanvasTargets::GraphAndFlaggedAfterimages);
    }
    bool anyRedraw = false;
    for (int c = 1; c <= kCfnCount; ++c) {
        const TEquationFunction& e = Doc().Cfn[c];
        const bool drawable = !e.equation.TextType.empty() && e.Colorno != kWhiteBgr && e.visible;
        changes.CfnRedraw[c] = changes.AreaChanged || changes.CfnRedraw[c] ||
                               changes.Changed(tk::C1 + c - 1) || (drawable && !changes.CfnDrawn[c]);
        if (changes.CfnRedraw[c]) {
            changes.CfnDrawn[c] = false;
            cfnImages[c].invalidate();
        }
        anyRedraw = anyRedraw || changes.CfnRedraw[c];
    }
    if (changes.AreaChanged || anyRedraw || changes.VisibilityChanged) {
        // Without implicit functions to show the layer of their union is not made.
        if (CfnOn())
            fillLayer(2);
        else
            GraphLayers[2] = QImage();
        DrawCfnGraph(*this, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    }
    afterimage.end();
    host.clearParameterMarks(*this);
    if (outer) drawing_ = false;
}

void ScaleT::ComputeObjects(bool show) {
    SetBpntValue(*this);
    playOnto(1, AfterimageMeta);
    DrawGraph(false);
    if (show && CfnOn()) combineOnto(0, 2);
    const bool afterimagesChanged = changes.AfterimagesChanged;
    changes.ClearChanges();
    changes.AfterimagesChanged = afterimagesChanged;
}

ScaleT& GraphScale() {
    if (!Instance()) Instance() = std::make_unique<ScaleT>();
    return *Instance();
}

void ResetGraphScale() {
    Instance() = std::make_unique<ScaleT>();
}

int NearDistance() {
    return RoundHalfUp(24 * Screen().ScreenScale);
}

ScreenFactors& Screen() {
    static ScreenFactors factors;
    return factors;
}

} // namespace veltar
