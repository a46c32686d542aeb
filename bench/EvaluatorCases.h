#pragma once
// The expressions the engine benchmark times, and one runner per way of
// computing a row of them: the row evaluator, the scalar evaluator, a
// hand-written double loop (the limit), and muparser in bulk mode and with
// its per-point Eval().  A runner's pass computes every column of one row of
// kRowSize columns on [-5, 5]; preparing it (compiling, filling inputs) is
// done once in its constructor.

#include <memory>
#include <string>
#include <vector>

namespace veltar::bench {

class Runner {
public:
    virtual ~Runner() = default;
    virtual void pass() = 0;
};

// The kinds of runner by the names the benchmark and the instruction count use.
inline const char* const kRunnerKinds[] = {"Row", "Scalar", "Native", "Muparser", "MuparserPoint"};

struct BenchCase {
    std::string label; // E1..E5 compare with the references; the library cases have Row and Scalar only
    bool hasReferences;
};
std::vector<BenchCase> BenchCases();

// The runner of `kind` for the case `label`, or null when there is none.
std::unique_ptr<Runner> MakeRunner(const std::string& label, const std::string& kind);

int RowColumns();

} // namespace veltar::bench
