/*
 * Keeps the evaluator's one process-wide state behind Eval(), which installs a default host on
 * first use, and the store of graph rows that is made lazily. Rows live in one huge-page block
 * that is allocated when the first row is made. Copies duplicate only the rows that exist.
 * ResetEvalState clears the abort and the escape stop, restores the default host, drops the script
 * stack and marks stored rows out of date.
 */
#include "engine/evaluation/EvalState.h"

#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/RowRequest.h"

#include <chrono>
#include <new>
#include <type_traits>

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

GraphRowStore::GraphRowStore() {}

GraphRowStore::GraphRowStore(const GraphRowStore& other)
    : standardX(other.standardX), standardXLane(other.standardXLane), axis(other.axis) {
    // Rows that other lacks stay unmade here; present ones get their own slot in this store's
    // block.
    for (std::size_t k = 0; k < rows_.size(); ++k)
        if (other.rows_[k]) row(int(k)) = *other.rows_[k];
}

GraphRowStore& GraphRowStore::operator=(const GraphRowStore& other) {
    if (this == &other) return *this;
    standardX = other.standardX;
    standardXLane = other.standardXLane;
    axis = other.axis;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        if (other.rows_[k])
            row(int(k)) = *other.rows_[k];
        else
            rows_[k] = nullptr; // a row made later counts as never computed, as it was
    }
    return *this;
}

TyfxValue* GraphRowStore::makeRow(int k) {
    static_assert(std::is_trivially_destructible_v<TyfxValue>, "rows are dropped without destruction");
    if (!block_) {
        // One block for all 21 slots, so row k always sits at offset k * sizeof(TyfxValue); a
        // failed allocation throws bad_alloc.
        block_ = AllocateHugePageBlock(rows_.size() * sizeof(TyfxValue));
        if (!block_) throw std::bad_alloc();
    }
    // Default-initialised, not value-initialised: no zero fill before the
    // members' own initializers.
    return new (block_.get() + std::size_t(k) * sizeof(TyfxValue)) TyfxValue;
}

void GraphRowStore::standardXChanged() {
    // The edges are set first, since the lane is made from the finished standardX.
    ExtrapolateEdges(standardX, axis);
    standardXLane = MakeLane(standardX, axis);
}

EvalState& Eval() {
    static EvalState state;
    // Checked on every call, so the host is never null when reached through Eval().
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
