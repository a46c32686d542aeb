// One implicit function recomputed into its layer on a 1280 × 800 drawing:
// a relation traced by the general scan, an inequality region, and a conic.
// The scan benchmarks take the computation density (ScanWidth) as argument.

#include "BenchScene.h"
#include "plot/implicit/CfnGraph.h"

#include <benchmark/benchmark.h>

#include <QPicture>

namespace {

using namespace veltar;
using namespace veltar::bench;

void Setup(const char16_t* relation, int scanWidth) {
    ResetScene();
    TheDocument().options.ScanWidth = std::uint8_t(scanWidth);
    TEquationFunction& c = Doc().Cfn[1];
    c.equation.TextType = relation;
    CompileEquation(c, true);
    c.Colorno = 0xFF0000;
    c.HptnNo = 3;
    ScaleT& plane = GraphScale();
    plane.SetViewSize(1280, 800);
    plane.SetArea(-8, -5, 8, 5, false);
}

void Recompute(benchmark::State& state, const char16_t* relation, int scanWidth) {
    Setup(relation, scanWidth);
    ScaleT& plane = GraphScale();
    for (auto _ : state) {
        QPicture afterimages;
        QPainter afterimage(&afterimages);
        plane.changes.CfnRedraw[1] = true;
        DrawCfnGraph(plane, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    }
}

void GeneralScan(benchmark::State& state) {
    Recompute(state, u"sin(x y) = cos y + x/4", int(state.range(0)));
}
void InequalityRegion(benchmark::State& state) {
    Recompute(state, u"sin(x y) < cos y + x/4", int(state.range(0)));
}
void Conic(benchmark::State& state) {
    Recompute(state, u"x^2/9 + y^2/4 = 1", 4);
}

BENCHMARK(GeneralScan)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InequalityRegion)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Conic)->Unit(benchmark::kMillisecond);

} // namespace
