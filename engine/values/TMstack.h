#pragma once
// The script runtime's value stack: 1001 slots.  A push onto a full stack drops
// the value but still raises Spt, after which pop answers undefined until clear.

#include "engine/values/Value.h"

#include <array>

namespace veltar {

class TMstack {
public:
    TMstack() { clear(); }
    void clear();
    void push(const Tvalue& value1);
    Tvalue pop();
    void change(const Tvalue& value1);
    Tvalue Peep() const;
    int Spt() const { return spt_; }

    static constexpr int kCapacity = 1001;

private:
    std::array<Tvalue, kCapacity> slots_;
    int spt_ = -1;
};

} // namespace veltar
