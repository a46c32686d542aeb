#pragma once
// Runs the control lines of a compiled block the way the script runtime does,
// enough to check what the compiler's rewriting means: assignments to
// parameters, the value-stack lines, While/Wend and If/Else/Endif jumps.
// Each Draw line records the value of a probe expression.

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "script/LineTypes.h"
#include "script/Macro.h"

#include <QString>

#include <vector>

namespace veltar::testing {

inline std::vector<double> RunTracing(const TMacroCommandsub& block, const QString& probeText) {
    TVeltarfunction probe;
    probe.TextType = probeText.toStdU16String();
    CompileText(probe, mode::Plain, true);
    TMstack stack;
    Eval().scriptStack = &stack;
    std::vector<double> trace;
    constexpr int kStepLimit = 100000; // a wrong jump must not hang the test
    for (int i = 0, steps = 0; i < block.count() && steps < kStepLimit; ++i, ++steps) {
        const Tlineset& line = block.lines[std::size_t(i)];
        auto value = [&](int k) { return Evaluate(line.gfunc[std::size_t(k)]); };
        switch (line.Stype) {
        case lt::Assignment: {
            Tvalue v = line.gfunc[0].TextType == u"Popvalue" ? stack.pop() : value(0);
            if (v.effective && line.parameter >= 1 && line.parameter <= kLastPrm)
                Doc().Prm(line.parameter).Value = v.Value;
            break;
        }
        case lt::Push:
            stack.push(value(0));
            break;
        case lt::ChangeStack:
            stack.change(value(0));
            break;
        case lt::PopDiscard:
            stack.pop();
            break;
        case lt::While:
        case lt::If:
            if (!value(0).effective) i = line.parameter;
            break;
        case lt::Wend:
        case lt::Else:
            i = line.parameter;
            break;
        case lt::Draw:
            trace.push_back(double(Evaluate(probe).Value));
            break;
        }
    }
    Eval().scriptStack = nullptr;
    return trace;
}

} // namespace veltar::testing
