/*
 * Builds the engine benchmark's runners. A table holds each expression in the engine's syntax, in
 * muparser's syntax and as a native C++ function. Runner subclasses compute one row of kRowSize
 * columns over x in [-5, 5] with the row evaluator, the scalar evaluator, a plain double loop or
 * muparser. MakeRunner picks the expression by label and the runner by kind, and each constructor
 * compiles or fills its inputs once, so pass times only evaluation. Compiling resets the engine
 * and sets the parameter a to kA, the same value the native and muparser forms use.
 */
#include "bench/EvaluatorCases.h"

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineReset.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>

namespace veltar::bench {
namespace {

// The value of a in all three forms: Prepare stores it in parameter 1, E2 uses it directly, and
// muparser reads it through a bound variable.
constexpr double kA = 1.5;

using NativeRow = void (*)(const double* x, double* out, int count);

// The native loop over a row, with the expression inlined into it.
template <double (*F)(double)> void Native(const double* x, double* out, int count) {
    // F is a template argument known at compile time, so the compiler can inline it into the loop
    // instead of calling through a pointer.
    for (int i = 0; i < count; ++i) out[i] = F(x[i]);
}

double E1(double x) {
    return std::sin(2 * x) + x * x / 3;
}
double E2(double x) {
    return x * x * x - 3 * x + kA;
}
double E3(double x) {
    return std::sqrt(std::fabs(x)) * std::cos(x) * std::cos(x);
}
double E4(double x) {
    return std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
}
double E5(double x) {
    double s = 0;
    // Matches the engine's Sum(k, 1, 10, ...) and the muparser text written out term by term.
    for (int k = 1; k <= 10; ++k) s += std::sin(k * x) / k;
    return s;
}

struct Expression {
    const char* label;
    const char16_t* text;
    // The native row is also null for the library cases, since they have no reference forms.
    const char* muparser; // null for the library cases
    NativeRow native;
};

const Expression kExpressions[] = {
    {"E1", u"sin 2x + x^2/3", "sin(2*x) + x^2/3", Native<E1>},
    {"E2", u"x^3 - 3x + a", "x^3 - 3*x + a", Native<E2>},
    {"E3", u"Sqrt(abs x) cos^2 x", "sqrt(abs(x))*cos(x)^2", Native<E3>},
    {"E4", u"exp(-x^2/2)/Sqrt(2Pi)", "exp(-x^2/2)/sqrt(2*_pi)", Native<E4>},
    {"E5", u"Sum(k, 1, 10, sin(kx)/k)",
     "sin(x)+sin(2*x)/2+sin(3*x)/3+sin(4*x)/4+sin(5*x)/5+sin(6*x)/6+sin(7*x)/7+sin(8*x)/8+sin(9*x)/"
     "9+sin(10*x)/10",
     Native<E5>},
    // Library functions without a counterpart in the references.
    {"Gamma", u"Gamma(x + 6)", nullptr, nullptr},
    {"Solv", u"x solv(x^3 - 2x = 1, 2)", nullptr, nullptr},
    {"Geometry", u"len((0, 0), (x, sin x)) + arg((x, 1))", nullptr, nullptr},
};

// An unknown label gives null, and MakeRunner then returns null too.
const Expression* Find(const std::string& label) {
    for (const Expression& e : kExpressions)
        if (label == e.label) return &e;
    return nullptr;
}

double WorldX(int column) {
    // Column kRowLow maps to -5 and column kRowLow + kRowSize - 1 to 5, with equal steps between
    // them.
    return -5.0 + 10.0 * (column - kRowLow) / (kRowSize - 1);
}

std::vector<double> WorldXs() {
    std::vector<double> x(kRowSize);
    // Index c - kRowLow runs from 0, so this fill relies on kRowHigh being kRowLow + kRowSize - 1.
    for (int c = kRowLow; c <= kRowHigh; ++c) x[c - kRowLow] = WorldX(c);
    return x;
}

void Prepare() {
    ResetEngine();
    // a is set after the reset, so it holds kA while the expression is compiled and evaluated.
    Doc().Prm(1).Value = kA;
}

TVeltarfunction Compile(const char16_t* text) {
    Prepare();
    TVeltarfunction f;
    f.TextType = text;
    CompileText(f, mode::Graph, true);
    return f;
}

// The axis whose columns are the whole row, -3..2510.
EvalAxis FullRow() {
    return {kRowLow + 2, kRowHigh - 2};
}

// As the plane asks for a graph's row: x with its lane made once, y the
// parameter's value; the result stays in the double lane as the implicit
// scan reads it.
class RowRunner : public Runner {
public:
    explicit RowRunner(const char16_t* text) : f_(Compile(text)), x_(std::make_unique<TAValue>()) {
        // Every column of x is filled once here, and x is marked as varying, before its lane is
        // built. pass then reuses the lane instead of rebuilding it.
        for (int c = kRowLow; c <= kRowHigh; ++c) x_->D(c) = MakeReal(WorldX(c));
        x_->constance = false;
        lane_ = MakeLane(*x_, FullRow());
        // The request points at f_, x_ and lane_, which are members of this runner and so live as
        // long as it does.
        request_.f = &f_;
        request_.x = x_.get();
        request_.xLane = lane_.get();
        request_.axis = FullRow();
    }
    void pass() override {
        // The same result_ is reused in every pass.
        EvalRow(request_, result_);
        benchmark::DoNotOptimize(result_.lane());
    }

private:
    TVeltarfunction f_;
    std::unique_ptr<TAValue> x_;
    detail::FastPtr lane_;
    RowRequest request_;
    RowResult result_;
};

class ScalarRunner : public Runner {
public:
    explicit ScalarRunner(const char16_t* text) : f_(Compile(text)), x_(WorldXs()) {}
    void pass() override {
        for (double x : x_) {
            Tvalue r;
            // One evaluator call per column, with x as the first argument and 0 as the second.
            EvalFunction(f_, MakeReal(x), MakeReal(0), r, 0);
            benchmark::DoNotOptimize(r);
        }
    }

private:
    TVeltarfunction f_;
    std::vector<double> x_;
};

class NativeRunner : public Runner {
public:
    explicit NativeRunner(NativeRow row) : row_(row), x_(WorldXs()), out_(kRowSize) {}
    void pass() override {
        row_(x_.data(), out_.data(), kRowSize);
        benchmark::DoNotOptimize(out_.data());
    }

private:
    NativeRow row_;
    std::vector<double> x_, out_;
};

// Bulk mode: muparser runs its bytecode over the arrays bound to x and a.
class MuparserBulkRunner : public Runner {
public:
    explicit MuparserBulkRunner(const char* text) : x_(WorldXs()), a_(kRowSize, kA), out_(kRowSize) {
        // Bulk mode reads a from an array of its own, filled with kA for every column, just as x
        // is read.
        parser_.DefineVar("x", x_.data());
        parser_.DefineVar("a", a_.data());
        parser_.SetExpr(text);
    }
    void pass() override {
        parser_.Eval(out_.data(), kRowSize);
        benchmark::DoNotOptimize(out_.data());
    }

private:
    mu::Parser parser_;
    std::vector<double> x_, a_, out_;
};

// Per-point mode: the bound variable is set and Eval() called for each column.
class MuparserPointRunner : public Runner {
public:
    explicit MuparserPointRunner(const char* text) : xs_(WorldXs()), out_(kRowSize) {
        parser_.DefineVar("x", &x_);
        parser_.DefineVar("a", &a_);
        parser_.SetExpr(text);
        // This first Eval happens in the constructor, where muparser parses the expression, so the
        // parsing is not timed in pass.
        parser_.Eval();
    }
    void pass() override {
        for (int i = 0; i < kRowSize; ++i) {
            x_ = xs_[i];
            out_[i] = parser_.Eval();
        }
        benchmark::DoNotOptimize(out_.data());
    }

private:
    mu::Parser parser_;
    double x_ = 0, a_ = kA;
    std::vector<double> xs_, out_;
};

} // namespace

std::vector<BenchCase> BenchCases() {
    std::vector<BenchCase> cases;
    // A case has references exactly when it has a muparser form.
    for (const Expression& e : kExpressions) cases.push_back({e.label, e.muparser != nullptr});
    return cases;
}

std::unique_ptr<Runner> MakeRunner(const std::string& label, const std::string& kind) {
    const Expression* e = Find(label);
    if (!e) return nullptr;
    if (kind == "Row") return std::make_unique<RowRunner>(e->text);
    if (kind == "Scalar") return std::make_unique<ScalarRunner>(e->text);
    // Library cases stop here, so Native, Muparser and MuparserPoint give null for them, and the
    // benchmark registration skips those pairs.
    if (!e->muparser) return nullptr;
    if (kind == "Native") return std::make_unique<NativeRunner>(e->native);
    if (kind == "Muparser") return std::make_unique<MuparserBulkRunner>(e->muparser);
    if (kind == "MuparserPoint") return std::make_unique<MuparserPointRunner>(e->muparser);
    return nullptr;
}

int RowColumns() {
    // Passes always cover this many columns, which the timed benchmark uses for its items count.
    return kRowSize;
}

} // namespace veltar::bench
