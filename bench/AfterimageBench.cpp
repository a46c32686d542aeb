// A parameter stepped over a drawing whose five moving objects leave
// afterimages (two points, one with a trace, a circle, a graph and a segment
// between the points), then zooms that replay every stored frame.

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/Compiler.h"
#include "engine/DocumentSlots.h"
#include "engine/EngineSettings.h"
#include "engine/EvalState.h"
#include "engine/Tokens.h"
#include "plot/FigureList.h"
#include "plot/PlotState.h"
#include "plot/ScaleT.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace veltar;

constexpr int kSteps = 500;

void Compile(TVeltarfunction& f, const std::u16string& text, int mode) {
    f.TextType = text;
    CompileText(f, mode, true);
}

void MovingPoint(int slot, int kind, const std::u16string& position) {
    TPointFunction& p = Doc().Pnt[slot];
    p.kind = std::uint8_t(kind);
    Compile(p.pV, position, slot);
    Compile(p.px, u"(" + position + u").x", slot);
    Compile(p.Py, u"(" + position + u").y", slot);
    p.PAImage = true;
}

void Setup() {
    ResetEngineSettings();
    ResetEvalState();
    ResetDocument();
    ResetPlotState();
    ResetGraphScale();
    Segments().Init();
    MovingPoint(1, 1, u"(4cos a, 3sin a)");
    MovingPoint(2, 1, u"(2cos 2a, 2sin 3a)");
    Doc().Pnt[2].Lwidth = 2;
    MovingPoint(3, 2, u"(a/10, 0)");
    Compile(Doc().Pnt[3].Pr, u"1+a/20", 3);
    Doc().Pnt[3].RAImage = true;
    TEquationFunction& graph = Doc().Yfx[1];
    Compile(graph.equation, u"sin(x+a)", mode::Graph);
    graph.AImage = true;
    Segments().AddItem();
    Tsegment& segment = TheDocument().Segments.Data[1];
    segment.vertex[0] = 1;
    segment.vertex[1] = 2;
    segment.AImage = true;
    ScaleT& plane = GraphScale();
    plane.SetViewSize(1280, 800);
    plane.SetArea(-8, -5, 8, 5, false);
    plane.changes.ObjectsChanged = true;
    plane.SetScales();
}

void Step(ScaleT& plane) {
    Doc().Prm(1).Value += 0.01L;
    plane.changes.ObjectsChanged = true;
    plane.changes.PointsOnlyChanged = true;
    plane.changes.MarkChanged(tk::ParamA);
    plane.SetScales();
}

void AfterimageParameterStep(benchmark::State& state) {
    Setup();
    ScaleT& plane = GraphScale();
    for (auto _ : state) Step(plane);
    state.counters["frames"] = Bpnt().LastPoint();
}

// A zoom after 500 steps: the afterimage layer is rebuilt from the store.
void AfterimageReplayAfterZoom(benchmark::State& state) {
    Setup();
    ScaleT& plane = GraphScale();
    for (int i = 0; i < kSteps; ++i) Step(plane);
    bool in = true;
    for (auto _ : state) {
        const Extended k = in ? 2 : 0.5L;
        plane.zoomX(k, k, 0, 0);
        in = !in;
    }
    state.counters["frames"] = Bpnt().LastPoint();
}

BENCHMARK(AfterimageParameterStep)->Unit(benchmark::kMillisecond)->Iterations(kSteps);
BENCHMARK(AfterimageReplayAfterZoom)->Unit(benchmark::kMillisecond);

}  // namespace
