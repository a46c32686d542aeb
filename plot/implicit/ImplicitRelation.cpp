/*
 * Takes a compiled relation apart through its postfix tail. SplitRelation strips "0 op 1 -" to
 * leave the difference F and the relation token. The helpers then judge relation tokens, pixel
 * signs and whether the relation reads y plus terms free of y. BuildBitLists turns a system's
 * and-flags into one mask per or-group, with each bit standing for a subequation index.
 */
#include "plot/implicit/ImplicitRelation.h"

#include "engine/compiler/Tokens.h"

#include <algorithm>

namespace veltar {
namespace {

bool IsRelationToken(char16_t c) {
    switch (c) {
    case tk::Equal:
    case tk::Less:
    case tk::Greater:
    case tk::LessEq:
    case tk::GreaterEq:
    case tk::NotEqual:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ImplicitRelation> SplitRelation(const TVeltarfunction& sub) {
    // The region form ends with "F 0 op 1 -": F compared with 0, minus 1.
    const std::u16string& e = sub.ExecType;
    const std::size_t n = e.size();
    // The size check leaves at least one token of F before the four-token tail. Example: with n =
    // 7, indices 3..6 hold 0, op, 1 and minus, and indices 0..2 are F.
    if (n < 5 || e[n - 4] != ConstCodeOf(0) || !IsRelationToken(e[n - 3]) || e[n - 2] != ConstCodeOf(1) ||
        e[n - 1] != tk::Minus)
        return std::nullopt;
    // The relation is the token before the constant 1; resizing to n - 4 keeps only F.
    ImplicitRelation r{sub, e[n - 3]};
    r.difference.ExecType.resize(n - 4);
    return r;
}

bool IsStrictRelation(int relation) {
    return relation == tk::Less || relation == tk::Greater || relation == tk::NotEqual;
}

// A zero or undefined sign satisfies no relation here, and tk::Equal falls to the default, so "="
// yields no region for any sign.
bool RelationHolds(int relation, int sign) {
    switch (relation) {
    case tk::Greater:
    case tk::GreaterEq:
        return sign == 1;
    case tk::Less:
    case tk::LessEq:
        return sign == -1;
    case tk::NotEqual:
        return sign == 1 || sign == -1;
    default:
        return false;
    }
}

// Spaces are removed so that only the first two display tokens matter: y, then +, - or a relation
// token; a text starting with a coefficient fails.
bool IsExplicitInY(const TVeltarfunction& sub) {
    std::u16string d = sub.DispType;
    std::erase(d, char16_t(tk::Space));
    if (d.size() < 3 || d[0] != tk::Y) return false;
    if (d[1] != tk::Plus && d[1] != tk::Minus && !IsRelationToken(d[1])) return false;
    // Exactly one y in what is computed: no further y, and no r or θ standing for a function of (x, y).
    const std::u16string& e = sub.ExecType;
    return std::count(e.begin(), e.end(), char16_t(tk::Y)) == 1 &&
           e.find(char16_t(tk::PointX)) == std::u16string::npos;
}

// Subequations sharing an and-flag form one group, and a group closes where andflgs[k] is false or
// at the last subequation. Example: three subequations with flags and, or give DrawBit {0b011,
// 0b100}.
RegionGroups BuildBitLists(const TEquationFunction& cfunc) {
    RegionGroups groups;
    std::uint16_t mask = 0, inequalities = 0;
    const int n = int(cfunc.subequations.size());
    for (int k = 0; k < n; ++k) {
        mask |= std::uint16_t(1u << k);
        const std::optional<ImplicitRelation> r = SplitRelation(cfunc.subequations[k]);
        // A subequation that does not split as a relation is counted as an inequality.
        if (!r || r->relation != tk::Equal) inequalities |= std::uint16_t(1u << k);
        if (k + 1 < n && cfunc.andflgs[k]) continue;
        groups.DrawBit.push_back(mask);
        groups.curvebit.push_back(inequalities);
        mask = inequalities = 0;
    }
    return groups;
}

} // namespace veltar
