// The row evaluator against the scalar evaluator over one row of 2514
// columns on [-5, 5], with two references for the same expressions: a
// hand-written double loop (the limit) and muparser's bulk mode.

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineReset.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace veltar;

constexpr double kA = 1.5;

struct Expression {
    const char* label;
    const char16_t* text;
    const char* muparser;
    std::function<double(double)> native;
};

const Expression kExpressions[] = {
    {"E1", u"sin 2x + x^2/3", "sin(2*x) + x^2/3", [](double x) { return std::sin(2 * x) + x * x / 3; }},
    {"E2", u"x^3 - 3x + a", "x^3 - 3*x + a", [](double x) { return x * x * x - 3 * x + kA; }},
    {"E3", u"Sqrt(abs x) cos^2 x", "sqrt(abs(x))*cos(x)^2",
     [](double x) { return std::sqrt(std::fabs(x)) * std::cos(x) * std::cos(x); }},
    {"E4", u"exp(-x^2/2)/Sqrt(2Pi)", "exp(-x^2/2)/sqrt(2*_pi)",
     [](double x) { return std::exp(-x * x / 2) / std::sqrt(2 * M_PI); }},
    {"E5", u"Sum(k, 1, 10, sin(kx)/k)",
     "sin(x)+sin(2*x)/2+sin(3*x)/3+sin(4*x)/4+sin(5*x)/5+sin(6*x)/6+sin(7*x)/7+sin(8*x)/8+sin(9*x)/"
     "9+sin(10*x)/10",
     [](double x) {
         double s = 0;
         for (int k = 1; k <= 10; ++k) s += std::sin(k * x) / k;
         return s;
     }},
};

// Library functions without a counterpart in the references: Row and Scalar only.
struct LibraryExpression {
    const char* label;
    const char16_t* text;
};

const LibraryExpression kLibrary[] = {
    {"Gamma", u"Gamma(x + 6)"},
    {"Solv", u"x solv(x^3 - 2x = 1, 2)"},
    {"Geometry", u"len((0, 0), (x, sin x)) + arg((x, 1))"},
};

// The axis whose columns are the whole row, -3..2510.
EvalAxis FullRow() {
    return {kRowLow + 2, kRowHigh - 2};
}

double WorldX(int column) {
    return -5.0 + 10.0 * (column - kRowLow) / (kRowSize - 1);
}

void Prepare() {
    ResetEngine();
    Doc().Prm(1).Value = kA;
}

TVeltarfunction Compile(const char16_t* text) {
    TVeltarfunction f;
    f.TextType = text;
    CompileText(f, mode::Graph, true);
    return f;
}

void Row(benchmark::State& state, const char16_t* text) {
    Prepare();
    TVeltarfunction f = Compile(text);
    auto x = std::make_unique<TAValue>(), y = std::make_unique<TAValue>(), out = std::make_unique<TAValue>();
    for (int c = kRowLow; c <= kRowHigh; ++c) x->D(c) = MakeReal(WorldX(c));
    x->constance = false;
    y->fill(MakeReal(0));
    for (auto _ : state) {
        ClearContinueMarks();
        EvalFunctionRow(f, *x, *y, *out, 0, 1, false, nullptr, -1, FullRow());
        benchmark::DoNotOptimize(out->D(0));
    }
    state.SetItemsProcessed(state.iterations() * kRowSize);
}

void Scalar(benchmark::State& state, const char16_t* text) {
    Prepare();
    TVeltarfunction f = Compile(text);
    for (auto _ : state) {
        for (int c = kRowLow; c <= kRowHigh; ++c) {
            Tvalue r;
            EvalFunction(f, MakeReal(WorldX(c)), MakeReal(0), r, 0);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRowSize);
}

void Native(benchmark::State& state, const Expression& e) {
    std::vector<double> out(kRowSize);
    for (auto _ : state) {
        for (int c = kRowLow; c <= kRowHigh; ++c) out[c - kRowLow] = e.native(WorldX(c));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRowSize);
}

void Muparser(benchmark::State& state, const Expression& e) {
    std::vector<double> x(kRowSize), a(kRowSize, kA), out(kRowSize);
    for (int c = kRowLow; c <= kRowHigh; ++c) x[c - kRowLow] = WorldX(c);
    mu::Parser parser;
    parser.DefineVar("x", x.data());
    parser.DefineVar("a", a.data());
    parser.SetExpr(e.muparser);
    for (auto _ : state) {
        parser.Eval(out.data(), kRowSize);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRowSize);
}

int Register() {
    for (const Expression& e : kExpressions) {
        std::string label = e.label;
        benchmark::RegisterBenchmark((label + "/Row").c_str(), Row, e.text)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((label + "/Scalar").c_str(), Scalar, e.text)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((label + "/Native").c_str(), Native, e)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((label + "/Muparser").c_str(), Muparser, e)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const LibraryExpression& e : kLibrary) {
        std::string label = e.label;
        benchmark::RegisterBenchmark((label + "/Row").c_str(), Row, e.text)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((label + "/Scalar").c_str(), Scalar, e.text)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}

const int kRegistered = Register();

} // namespace
