// A parameter step in a drawing of 22 points and 30 connected figures that
// all move with the parameter a, and two implicit functions: a circle whose
// radius follows a, and a scanned relation that does not use a (its layer
// is kept).

#include "MixedScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltar;
using namespace veltar::bench;

void FigureParameterStep(benchmark::State& state) {
    ScaleT& plane = ShowMixedScene();
    for (auto _ : state) StepParameterA(plane);
}

BENCHMARK(FigureParameterStep)->Unit(benchmark::kMillisecond);

} // namespace
