#pragma once
// TVeltarfunction: one expression in its three forms.
//  - TextType: the text as typed (the only form stored in files);
//  - DispType: the token string, one UTF-16 unit per token (its token number);
//  - ExecType: the postfix form run by the evaluator, numbers moved into the
//    constant table: constant slot s (-1..50) is the unit 231 + s.
// Positions in texts and token strings count UTF-16 units.

#include "engine/values/Value.h"

#include <array>
#include <string>

namespace veltar {

inline constexpr int kFirstConstSlot = -1;
inline constexpr int kLastConstSlot = 50;
inline constexpr int kConstSlotCount = kLastConstSlot - kFirstConstSlot + 1; // 52
inline constexpr char16_t kConstCodeBase = 231;                              // code of constant slot 0

struct TVeltarfunction {
    std::u16string TextType;
    std::u16string DispType;
    std::u16string ExecType;
    std::array<std::u16string, kConstSlotCount> ConstList{}; // index slot + 1
    std::array<Tvalue, kConstSlotCount> constvalueList{};    // index slot + 1
    int Lastconst = 0;
    bool visible = true;

    std::u16string& constText(int slot) { return ConstList[slot + 1]; }
    const std::u16string& constText(int slot) const { return ConstList[slot + 1]; }
    Tvalue& constValue(int slot) { return constvalueList[slot + 1]; }
    const Tvalue& constValue(int slot) const { return constvalueList[slot + 1]; }
    bool empty() const { return TextType.empty(); }
};

// True when the code is a constant reference in ExecType.
constexpr bool IsConstCode(char16_t c) {
    return c >= kConstCodeBase - 1 && c <= kConstCodeBase + kLastConstSlot;
}
constexpr int ConstSlotOf(char16_t c) {
    return int(c) - kConstCodeBase;
}
constexpr char16_t ConstCodeOf(int slot) {
    return char16_t(kConstCodeBase + slot);
}

} // namespace veltar
