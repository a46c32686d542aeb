#pragma once
// One relation of an implicit function taken apart for computing: the
// difference F(x, y) = left side - right side and the relation token, and
// the and/or groups of a system as bit masks.

#include "engine/compiler/Expression.h"
#include "engine/evaluation/DocumentSlots.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace veltar {

struct ImplicitRelation {
    TVeltarfunction difference; // F = left - right
    int relation = 0;           // tk::Equal, Less, Greater, LessEq, GreaterEq or NotEqual
};

// The relation's compiled region form without its relation tail; nothing
// when the form is not a compiled relation.
std::optional<ImplicitRelation> SplitRelation(const TVeltarfunction& sub);
// "<", ">" and "<>": the boundary is not part of the region.
bool IsStrictRelation(int relation);
// Whether a pixel of sign 1, 0 or -1 of F lies in the relation's region.
bool RelationHolds(int relation, int sign);
// The relation reads y + (terms free of y) compared with something free of y,
// so F(x, y) = y + F(x, 0).
bool IsExplicitInY(const TVeltarfunction& sub);

// The groups of a system: a pixel is in the region when for some group all
// bits of DrawBit[g] are set in its word; curvebit[g] holds the group's
// inequalities (relations other than "=").
struct RegionGroups {
    std::vector<std::uint16_t> DrawBit, curvebit;
};
RegionGroups BuildBitLists(const TEquationFunction& cfunc);

} // namespace veltar
