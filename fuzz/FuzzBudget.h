#pragma once
// The time one fuzz input may spend evaluating: an evaluation host that
// presses Esc once the input has run for its budget.  The escape check then
// ends the loops of Sum, Product and Intgr and the implicit scans as the
// user's Esc would, so no input can stall a run, and what such an input
// reaches (the stop, the undefined value) is fuzzed as well.

#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalState.h"

#include <cstdint>

namespace veltar::fuzz {

class BudgetHost : public EvalHost {
public:
    explicit BudgetHost(std::int64_t milliseconds) : budget_(milliseconds) {}
    // Installs the host and starts the budget of a new input.
    void start() {
        SetEvalHost(this);
        ClearEvaluationStop();
        deadline_ = tickCount() + budget_;
    }
    bool keyPressed(int keyCode) const override {
        return keyCode == kEscapeKeyCode && tickCount() >= deadline_;
    }

private:
    std::int64_t budget_;
    std::int64_t deadline_ = 0;
};

} // namespace veltar::fuzz
