#pragma once
// Which objects that leave afterimages depend on a name: the graphs, implicit
// functions and points whose definitions refer to it (directly or through the
// definitions they use).

#include "engine/evaluation/DocumentSlots.h"

#include <array>

namespace veltar {

struct ReferringObjects {
    std::array<bool, kYfxCount + 1> yfx{}; // 1..20
    std::array<bool, kCfnCount + 1> cfn{}; // 1..9
    std::array<bool, kPntCount + 1> pnt{}; // 1..22
    bool any() const;
};

// The objects whose definitions refer to `token` (a point, parameter or
// user-function token).
ReferringObjects ObjectsReferringTo(int token);

} // namespace veltar
