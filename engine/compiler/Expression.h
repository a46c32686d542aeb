#pragma once
// TVeltarfunction: one expression in its three forms.
//  - TextType: the text as typed (the only form stored in files);
//  - DispType: the token string, one UTF-16 unit per token (its token number);
//  - ExecType: the postfix form run by the evaluator, numbers moved into the
//    constant table: constant slot s (-1..50) is the unit 231 + s.
// Positions in texts and token strings count UTF-16 units.

#include "engine/values/Value.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace veltar {

inline constexpr int kFirstConstSlot = -1;
inline constexpr int kLastFixedConstSlot = 22;
inline constexpr int kLastConstSlot = 50;
inline constexpr char16_t kConstCodeBase = 231; // code of constant slot 0

// The fixed constant slots -1..22 hold their own numbers in every
// expression: the compiler puts parameter slots and small counts there, and a
// number typed as one of them reuses its slot.
const std::u16string& FixedConstText(int slot);
inline constexpr std::array<Tvalue, kLastFixedConstSlot - kFirstConstSlot + 1> kFixedConstValues = [] {
    std::array<Tvalue, kLastFixedConstSlot - kFirstConstSlot + 1> values{};
    for (int slot = kFirstConstSlot; slot <= kLastFixedConstSlot; ++slot)
        values[std::size_t(slot - kFirstConstSlot)] = {
            .Value = Extended(slot), .dimension = kNumber, .effective = true};
    return values;
}();

struct TVeltarfunction {
    std::u16string TextType;
    std::u16string DispType;
    std::u16string ExecType;
    // The constant table of the expression's own numbers, slots 23..Lastconst
    // at index slot - 23, read through constText and constValue (which also
    // answer for the fixed slots) and written by the compiler through
    // ownConstText and ownConstValue.  It grows only as far as slots are
    // written, so an expression without numbers of its own is small and cheap
    // to copy and reset; a slot never written reads as an empty text and the
    // default value.
    std::vector<std::u16string> ConstList;
    std::vector<Tvalue> constvalueList;
    int Lastconst = 0;
    bool visible = true;

    const std::u16string& constText(int slot) const {
        return slot <= kLastFixedConstSlot ? FixedConstText(slot) : EntryOrBlank(ConstList, OwnIndex(slot));
    }
    const Tvalue& constValue(int slot) const {
        return slot <= kLastFixedConstSlot ? kFixedConstValues[std::size_t(slot - kFirstConstSlot)]
                                           : EntryOrBlank(constvalueList, OwnIndex(slot));
    }
    std::u16string& ownConstText(int slot) { return GrownTo(ConstList, OwnIndex(slot)); }
    Tvalue& ownConstValue(int slot) { return GrownTo(constvalueList, OwnIndex(slot)); }
    bool empty() const { return TextType.empty(); }

private:
    static std::size_t OwnIndex(int slot) { return std::size_t(slot - kLastFixedConstSlot - 1); }
    template <typename T> static T& GrownTo(std::vector<T>& list, std::size_t index) {
        if (index >= list.size()) list.resize(index + 1);
        return list[index];
    }
    template <typename T> static const T& EntryOrBlank(const std::vector<T>& list, std::size_t index) {
        static const T blank{};
        return index < list.size() ? list[index] : blank;
    }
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
