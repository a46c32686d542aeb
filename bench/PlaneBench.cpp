// The full redraw of a 1280 × 800 drawing with 20 graphs, a parameter step
// that changes only 2 of them, and the parameter step's stages on their own:
// resampling the two graphs, drawing all twenty, composing layer 0.

#include "TwentyGraphs.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/raster/LinePrimitives.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QThreadPool>

namespace {

using namespace veltar;
using namespace veltar::bench;

void FullRedraw(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) {
        plane.SetArea(-8, -5, 8, 5, false);
        plane.changes.ObjectsChanged = true;
        plane.SetScales();
    }
}

void ParameterStep(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) StepParameterA(plane);
}

void StepEvaluate(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) {
        Doc().Prm(1).Value += 0.01L;
        plane.changes.ClearChanges();
        plane.changes.MarkChanged(tk::ParamA);
        plane.changes.ExpandChanges();
        GetYfxvalue(plane);
    }
}

void StepDraw(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) {
        QPicture afterimagePicture;
        QPainter afterimage(&afterimagePicture);
        QPainter graph(&plane.GraphLayers[0]);
        graph.setClipRect(0, 0, plane.x.VHigh + 1, plane.y.VHigh + 1);
        SetMaskMode(graph);
        DrawYfxGraph(plane, graph, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    }
}

// Layer 0 anew: the background, then the finished axes image ANDed onto it.
void StepCompose(benchmark::State& state) {
    ScaleT& plane = Setup();
    for (auto _ : state) {
        plane.changes.ClearChanges();
        plane.SetAimage();
    }
}

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(ParameterStep)->Unit(benchmark::kMillisecond);
BENCHMARK(StepEvaluate)->Unit(benchmark::kMillisecond);
BENCHMARK(StepDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(StepCompose)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("BENCH_ONE_THREAD")) QThreadPool::globalInstance()->setMaxThreadCount(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
