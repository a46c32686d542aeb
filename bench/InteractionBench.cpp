// The graph window's mouse work without the window: one drag step of a free
// point that 21 points, 30 connected figures and 2 implicit functions depend
// on (snap, write the definition, redraw at 1280 x 800); the wheel's preview
// of one notch; the hover's hit tests over a full document; and the hit
// tests of graphs and relations that the formula tips and curve snapping use.

#include "BenchScene.h"
#include "MixedScene.h"
#include "plot/figures/FigureList.h"
#include "plot/interaction/ApplyDrag.h"
#include "plot/interaction/CurveHit.h"
#include "plot/interaction/DragSnap.h"
#include "plot/interaction/GraphHit.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/PlaneHost.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace veltar;
using namespace veltar::bench;

constexpr int kFree = 1;

// P is free; the other points circle around it, some as circles, one a line through it.
void DefineDependentPoints() {
    TPointFunction& free = Doc().Pnt[kFree];
    free.kind = PointKind::Point;
    Compile(free.px, u"0.5", kFree);
    Compile(free.Py, u"0.25", kFree);
    Compile(free.pV, u"(0.5,0.25)", kFree);
    Compile(free.Pr, u"0", kFree);
    DefineRingPoints(2, u"", u"P+", u"0.5");
}

void DefineGraphs() {
    for (int k = 1; k <= kYfxCount; ++k) {
        TEquationFunction& g = Doc().Yfx[k];
        Compile(g.equation, u"sin(x+" + std::u16string(1, char16_t(u'0' + k % 10)) + u")/2", mode::Graph);
    }
    for (int c = 3; c <= kCfnCount; ++c) {
        TEquationFunction& e = Doc().Cfn[c];
        e.equation.TextType = u"x^2/" + std::u16string(1, char16_t(u'0' + c)) + u"+y^2=1";
        CompileEquation(e, true);
    }
}

ScaleT& DragScene() {
    ResetScene();
    DocumentFigures().Init();
    DefineDependentPoints();
    DefineFigures(false);
    DefineRelations(u"(x-P.x)^2+(y-P.y)^2=4", u"sin(x y)=cos(y-P.y)");
    ScaleT& plane = ShowScene();
    plane.changes.EverythingChanged();
    plane.SetScales();
    return plane;
}

// The window's host while the mouse drags: relations are scanned coarsely.
class DraggingHost : public PlaneHost {
public:
    bool dragging() const override { return true; }
};

// One mouse move of the drag: snap, write P's coordinates, redraw.
void DragFreePointStep(benchmark::State& state) {
    ScaleT& plane = DragScene();
    DraggingHost host;
    SetPlaneHost(&host);
    int step = 0;
    for (auto _ : state) {
        const int sx = 660 + (step % 40), sy = 380 + (step % 40) / 2;
        ++step;
        const SnappedPosition at =
            ReviseDragPos(plane, sx, sy, SnapRequest{kFree, true, true, true, false, false});
        SetPntPosition(plane, plane.changes, kFree, at.x, at.y, true, true, false);
        plane.SetScales();
    }
    SetPlaneHost(nullptr);
}

// The wheel's preview: the part of layer 0 that one notch keeps, stretched over the window.
void WheelPreviewNotch(benchmark::State& state) {
    ScaleT& plane = DragScene();
    QImage window(plane.GraphLayers[0].size(), QImage::Format_RGB32);
    const double f = std::exp(0.06);
    const QRectF source(640 - 640 / f, 400 - 400 / f, 1280 / f, 800 / f);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.fillRect(window.rect(), Qt::white);
        painter.drawImage(QRectF(window.rect()), plane.GraphLayers[0], source);
    }
}

// The hover's hit tests at one position: points, circles and lines, connected figures.
void HitTestFullDocument(benchmark::State& state) {
    ScaleT& plane = DragScene();
    DefineGraphs();
    plane.changes.EverythingChanged();
    plane.SetScales();
    PanelLayout rows;
    int step = 0;
    for (auto _ : state) {
        const int sx = 100 + (step * 37) % 1080, sy = 100 + (step * 53) % 600;
        ++step;
        Extended rx = 0, ry = 0;
        benchmark::DoNotOptimize(OnpointNo2(plane, rows, sx, sy, rx, ry, false));
        benchmark::DoNotOptimize(OnCircleNo(plane, sx, sy, rx, ry, 0, 0, 0));
        benchmark::DoNotOptimize(Segments().ExistOnDragNo(plane, sx, sy));
    }
}

// The formula tip's and curve snapping's hit tests at one position: curves,
// the 20 graphs and the 9 relations, with their growing tolerances.
void HitTestGraphsAndRelations(benchmark::State& state) {
    ScaleT& plane = DragScene();
    DefineGraphs();
    plane.changes.EverythingChanged();
    plane.SetScales();
    int step = 0;
    for (auto _ : state) {
        const int sx = 100 + (step * 37) % 1080, sy = 100 + (step * 53) % 600;
        ++step;
        Extended rx = 0, ry = 0;
        benchmark::DoNotOptimize(OnCrvNo(plane, sx, sy, rx, ry, 0, 0));
        benchmark::DoNotOptimize(OnYfxNo(plane, sx, sy, rx, ry, 0, 0));
        benchmark::DoNotOptimize(OnCfnNo(plane, sx, sy, rx, ry, 0, 0));
    }
}

BENCHMARK(DragFreePointStep)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelPreviewNotch)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTestFullDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTestGraphsAndRelations)->Unit(benchmark::kMicrosecond);

} // namespace
