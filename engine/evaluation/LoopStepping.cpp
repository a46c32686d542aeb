/*
 * Steps a loop variable for both evaluators. Sum and Product raise it by 1 up to the end value.
 * Intgr walks the five Gauss nodes of each slice. Callers read variable(), counts() and weight()
 * on each pass, then call step().
 */
#include "engine/evaluation/LoopStepping.h"

#include "engine/values/Numeric.h"

namespace veltar::detail {

LoopStepping::LoopStepping(char16_t token, std::size_t at, const Tvalue& slot, const Tvalue& start,
                           const Tvalue& end)
    : kind_(LoopKindOf(token)), slot_(slot.effective ? RoundHalfUp(slot.Value) : -1), bodyStart_(at + 1) {
    if (!IsSlotVariable(slot_)) slot_ = -1;
    saved_ = Doc().Prm(slot_).Value;
    end_ = end.Value;
    if (kind_ == LoopKind::Intgr) {
        // h_ is half a slice width, so each slice is centred at centre_ and spans centre_ ± h_.
        // For example, 0 to 2 over 4 slices gives h_ = 0.25 and a first centre of 0.25.
        h_ = (end.Value - start.Value) / SliceCount() / 2;
        centre_ = start.Value + h_;
        variable_ = h_ * kGaussNodes[0] + centre_;
    } else {
        variable_ = start.effective ? start.Value : end.Value - 10;
    }
}

bool LoopStepping::counts() const {
    return kind_ == LoopKind::Intgr ? count_ < SliceCount() : variable_ <= end_;
}

Extended LoopStepping::weight() const {
    return kind_ == LoopKind::Intgr ? kGaussWeights[gauss_] : 1;
}

void LoopStepping::step() {
    if (kind_ != LoopKind::Intgr) {
        variable_ += 1;
        return;
    }
    // After the fifth node the slice is done: the centre moves on by 2h and the next slice begins
    // at node 0.
    if (++gauss_ == 5) {
        gauss_ = 0;
        ++count_;
        centre_ += 2 * h_;
    }
    variable_ = h_ * kGaussNodes[gauss_] + centre_;
}

} // namespace veltar::detail
