#pragma once
// The stepping of Sum, Product and Intgr, shared by the scalar and the row
// evaluator: the values the loop variable takes, which passes count, and when
// the body runs again.  What is accumulated is each evaluator's own.
//
// Sum and Product run the variable from the start value up by 1 while it is
// at most the end value (an undefined start runs from end - 10).  Intgr
// runs it over the 5 Gauss-Legendre nodes of each of SliceCount() slices.

#include "engine/evaluation/EvalCommon.h"

#include <cstddef>

namespace veltar::detail {

class LoopStepping {
public:
    // The form `token` whose body starts after `at`, with the loop variable in
    // `slot` (undefined or not a variable: -1, x) from `start` to `end`.
    LoopStepping(char16_t token, std::size_t at, const Tvalue& slot, const Tvalue& start, const Tvalue& end);

    LoopKind kind() const { return kind_; }
    int slot() const { return slot_; }
    // The variable's value on this pass.
    Extended variable() const { return variable_; }
    // The variable's value before the loop, restored after it.
    Extended saved() const { return saved_; }
    // Where to continue to run the body again.
    std::size_t repeatAt() const { return bodyStart_ - 1; }
    // Whether this pass's body value is taken into the result.
    bool counts() const;
    // The weight of this pass's value in an integral (1 in sums and products).
    Extended weight() const;
    // On to the next pass.
    void step();
    // The half-width of a slice (the integral's final factor).
    Extended halfWidth() const { return h_; }

private:
    LoopKind kind_;
    int slot_;
    std::size_t bodyStart_;
    int count_ = 0;
    int gauss_ = 0;
    Extended variable_ = 0;
    Extended end_ = 0;
    Extended h_ = 0;
    Extended centre_ = 0;
    Extended saved_ = 0;
};

} // namespace veltar::detail
