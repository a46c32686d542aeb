// The engine benchmark: the row evaluator against the scalar evaluator,
// native double code and muparser (bulk and per-point) on one row of columns.
//
// With --count=CASE/KIND [--passes=N] it runs no timing but one warm-up pass
// and then N passes inside CountedPasses(), the region that
//   valgrind --tool=callgrind --toggle-collect='*CountedPasses*'
// counts; bench/count-instructions.sh turns that into instructions per
// evaluation, which stay stable on a busy machine.

#include "bench/EvaluatorCases.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace veltar::bench {
namespace {

void Timed(benchmark::State& state, const std::string& label, const std::string& kind) {
    std::unique_ptr<Runner> runner = MakeRunner(label, kind);
    for (auto _ : state) runner->pass();
    state.SetItemsProcessed(state.iterations() * RowColumns());
}

void RegisterAll() {
    for (const BenchCase& c : BenchCases()) {
        for (const char* kind : kRunnerKinds) {
            if (!MakeRunner(c.label, kind)) continue;
            benchmark::RegisterBenchmark((c.label + "/" + kind).c_str(), Timed, c.label, std::string(kind))
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

// Kept out of line so that callgrind can switch counting on at its entry.
[[gnu::noinline]] void CountedPasses(Runner& runner, int passes) {
    for (int k = 0; k < passes; ++k) runner.pass();
}

namespace {

int Count(std::string_view name, int passes) {
    const std::size_t slash = name.find('/');
    std::unique_ptr<Runner> runner =
        slash == std::string_view::npos
            ? nullptr
            : MakeRunner(std::string(name.substr(0, slash)), std::string(name.substr(slash + 1)));
    if (!runner || passes < 1) {
        std::cerr << "veltar_bench: no benchmark " << name << '\n';
        return 2;
    }
    runner->pass();
    CountedPasses(*runner, passes);
    std::cout << name << ": " << passes << " passes of " << RowColumns() << " columns\n";
    return 0;
}

} // namespace
} // namespace veltar::bench

int main(int argc, char** argv) {
    std::string_view count;
    int passes = 10;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--count=")) count = arg.substr(8);
        if (arg.starts_with("--passes=")) passes = std::atoi(argv[i] + 9);
    }
    if (!count.empty()) return veltar::bench::Count(count, passes);
    veltar::bench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
