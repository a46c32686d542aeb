#include "engine/evaluation/EvalState.h"

#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/RowRequest.h"

#include <chrono>

namespace veltar {
namespace {

EvalHost& DefaultHost() {
    static EvalHost host;
    return host;
}

} // namespace

std::int64_t EvalHost::tickCount() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void GraphRowStore::standardXChanged() {
    ExtrapolateEdges(standardX, axis);
    standardXLane = MakeLane(standardX, axis);
}

EvalState& Eval() {
    static EvalState state;
    if (!state.host) state.host = &DefaultHost();
    return state;
}

void ResetEvalState() {
    EvalState& s = Eval();
    s.EvalAborted = false;
    ClearEvaluationStop();
    s.PointInProgress = -1;
    s.RecordingSuspended = false;
    s.host = &DefaultHost();
    s.scriptStack = nullptr;
    s.invalidateGraphs();
}

void EvalState::makeGraphs() {
    graphs_ = std::make_unique<GraphRowStore>();
}

void EvalState::invalidateGraphs() {
    if (graphs_) graphs_->invalidateAll();
}

void SetEvalHost(EvalHost* host) {
    Eval().host = host ? host : &DefaultHost();
}

} // namespace veltar
