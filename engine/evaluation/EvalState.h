#pragma once
// Process-wide state of the evaluator and the small interface through which it
// reads the platform (mouse, keyboard, clock, view).  The windows install
// their own EvalHost; tests install a fake.  ResetEvalState() restores all.

#include "engine/evaluation/FastRow.h"
#include "engine/values/HugePageBlock.h"
#include "engine/values/Row.h"
#include "engine/values/TMstack.h"
#include "engine/values/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace veltar {

// The visible part of the plane: world coordinates of its edges and its size
// in pixels (VHigh of each axis).
struct ViewArea {
    Extended xLow = 0, yLow = 0, xHigh = 0, yHigh = 0;
    int width = 0, height = 0;
};

class EvalHost {
public:
    virtual ~EvalHost() = default;
    virtual TpointE mouseWorld() const { return {}; }
    virtual bool primaryButtonUp() const { return true; }
    virtual std::int64_t tickCount() const; // milliseconds
    virtual bool keyPressed(int /*keyCode*/) const { return false; }
    virtual TpointE viewCentreWorld() const { return {}; }
    // The view, or nothing while no drawing area exists.
    virtual std::optional<ViewArea> viewArea() const { return std::nullopt; }
    // A parameter defined by an expression got a new value (the panel shows it).
    virtual void parameterRecomputed(int /*slot*/) {}
};

// The stored rows of the graphs y1..y20 and the standard x row of the plane.
struct GraphRowStore {
    TAValue standardX; // world x of each pixel column
    // standardX in the row evaluator's double lane, or null; never changed once
    // made, so copies of the store share it.
    std::shared_ptr<const detail::FastRow> standardXLane;
    EvalAxis axis;

    // Made without a zero fill before standardX's own initializers.
    GraphRowStore();
    GraphRowStore(const GraphRowStore& other);
    GraphRowStore& operator=(const GraphRowStore& other);

    // After standardX and axis were written: sets the edge columns of
    // standardX and makes its lane.
    void standardXChanged();
    // Graph k's row (1..20), made at its first use: a drawing with few
    // graphs never touches the megabytes of the others.
    TyfxValue& row(int k) {
        TyfxValue*& r = rows_[std::size_t(k)];
        if (!r) [[unlikely]]
            r = makeRow(k);
        return *r;
    }
    void invalidateAll() {
        for (TyfxValue* r : rows_)
            if (r) r->effective = false;
    }

private:
    TyfxValue* makeRow(int k);

    // One slot for each row, in huge pages: twenty rows are 2.5 MB.
    HugePageBlock block_;
    std::array<TyfxValue*, 21> rows_{}; // 1..20, null until made
};

struct EvalState {
    bool EvalAborted = false;
    bool EvalStopped = false;        // the escape check ended an evaluation (EscapeCheck.h)
    int PointInProgress = -1;        // 1..22 while a point's own expressions are evaluated
    bool RecordingSuspended = false; // an afterimage frame is being replayed
    EvalHost* host = nullptr;        // never null after ResetEvalState
    TMstack* scriptStack = nullptr;  // the running script's stack, or null
    // rnd draws from it
    std::mt19937_64 random{std::random_device{}()};

    // The stored graph rows, made at their first use: an evaluation that
    // draws nothing never needs their megabytes.
    GraphRowStore& graphs() {
        if (!graphs_) [[unlikely]]
            makeGraphs();
        return *graphs_;
    }
    // Marks every stored row as out of date (nothing to do before the first use).
    void invalidateGraphs();

private:
    void makeGraphs();

    std::unique_ptr<GraphRowStore> graphs_;
};

EvalState& Eval();
void ResetEvalState();
void SetEvalHost(EvalHost* host); // null restores the default host

} // namespace veltar
