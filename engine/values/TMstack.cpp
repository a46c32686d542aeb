#include "engine/values/TMstack.h"

#include <climits>

namespace veltar {

namespace {
bool InRange(int spt) {
    return spt >= 0 && spt < TMstack::kCapacity;
}
} // namespace

void TMstack::clear() {
    slots_.fill(MakeUndefined(kNumber));
    spt_ = -1;
}

void TMstack::push(const Tvalue& value1) {
    // An overflowed stack keeps counting so that it stays overflowed; the guard
    // only keeps the counter itself from wrapping around.
    if (spt_ < INT_MAX) ++spt_;
    if (InRange(spt_)) slots_[spt_] = value1;
}

Tvalue TMstack::pop() {
    if (!InRange(spt_)) return MakeUndefined(kNumber);
    return slots_[spt_--];
}

void TMstack::change(const Tvalue& value1) {
    if (InRange(spt_)) slots_[spt_] = value1;
}

Tvalue TMstack::Peep() const {
    return InRange(spt_) ? slots_[spt_] : MakeUndefined(kNumber);
}

} // namespace veltar
