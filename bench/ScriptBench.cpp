// A script that steps a parameter 1000 times with Wait(0) over 20 graphs,
// against the same 1000 steps made straight through the document controller:
// the difference is the script runtime's overhead.  Both run headless, the
// script's waits on the virtual clock.

#include "bench/BenchScene.h"
#include "script/Macro.h"
#include "ui/controller/DocumentController.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptSession.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <iostream>

namespace veltar::bench {
namespace {

constexpr int kSteps = 1000;

// Twenty graphs that all follow a.
void TwentyGraphs(DocumentController& controller) {
    controller.newDocument();
    for (int k = 1; k <= kYfxCount; ++k)
        Compile(Doc().Yfx[std::size_t(k)].equation,
                u"sin(x+a*" + QString::number(k).toStdU16String() + u")/2", mode::Graph);
    controller.setViewSize(800, 600);
    controller.setArea(-8, -5, 8, 5);
    controller.redrawNow(true);
}

void BM_DirectSteps(benchmark::State& state) {
    DocumentController controller;
    TwentyGraphs(controller);
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            controller.setParameterValue(1, Extended(i) / 100);
            controller.redrawNow(true);
        }
    }
    state.counters["draws"] = double(kSteps);
    state.counters["frames/s"] =
        benchmark::Counter(double(kSteps), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ScriptSteps(benchmark::State& state) {
    DocumentController controller;
    TwentyGraphs(controller);
    HeadlessScriptHost host(controller, std::cerr);
    ScriptSession session(controller, host);
    session.compile({u"#// step", u"#For a := 0 to 9.99 Step 0.01", u"#Draw", u"#Wait(0)", u"#Next"});
    const int before = controller.drawCount();
    for (auto _ : state) {
        session.run(0);
        host.finish(session.runtime());
    }
    state.counters["draws"] = double(controller.drawCount() - before) / double(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(double(kSteps), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_DirectSteps)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScriptSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace veltar::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
