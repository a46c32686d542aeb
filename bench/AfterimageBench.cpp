// A parameter stepped over a drawing whose five moving objects leave
// afterimages (two points, one with a trace, a circle, a graph and a segment
// between the points), then zooms that replay every stored frame.

#include "BenchScene.h"
#include "document/AfterimageStore.h"
#include "document/Segments.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace veltar;
using namespace veltar::bench;

constexpr int kSteps = 500;

void MovingPoint(int slot, PointKind kind, const std::u16string& position) {
    TPointFunction& p = Doc().Pnt[slot];
    p.kind = kind;
    Compile(p.pV, position, slot);
    Compile(p.px, u"(" + position + u").x", slot);
    Compile(p.Py, u"(" + position + u").y", slot);
    p.PAImage = true;
}

ScaleT& Setup() {
    ResetScene();
    DocumentFigures().Init();
    MovingPoint(1, PointKind::Point, u"(4cos a, 3sin a)");
    MovingPoint(2, PointKind::Point, u"(2cos 2a, 2sin 3a)");
    Doc().Pnt[2].Lwidth = 2;
    MovingPoint(3, PointKind::Circle, u"(a/10, 0)");
    Compile(Doc().Pnt[3].Pr, u"1+a/20", 3);
    Doc().Pnt[3].RAImage = true;
    TEquationFunction& graph = Doc().Yfx[1];
    Compile(graph.equation, u"sin(x+a)", mode::Graph);
    graph.AImage = true;
    DocumentFigures().AddItem();
    Tsegment& segment = TheDocument().Segments.Data[1];
    segment.vertex[0] = 1;
    segment.vertex[1] = 2;
    segment.AImage = true;
    return ShowScene();
}

void AfterimageParameterStep(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) StepParameterA(plane, true);
    state.counters["frames"] = Bpnt().LastPoint();
}

// A zoom after 500 steps: the afterimage layer is rebuilt from the store.
void AfterimageReplayAfterZoom(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (int i = 0; i < kSteps; ++i) StepParameterA(plane, true);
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

} // namespace
