#pragma once
// TVeltarfunction: one expression in its three forms.
//  - TextType: the text as typed (the only form stored in files);
//  - DispType: the token string, one UTF-16 unit per token (its token number);
//  - ExecType: the postfix form run by the evaluator, numbers moved into the
//    constant table: constant slot s (-1..50) is the unit 231 + s.
// Positions in texts and token strings count UTF-16 units.

#include "engine/values/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace veltar {

inline constexpr int kFirstConstSlot = -1;
inline constexpr int kLastConstSlot = 50;
inline constexpr char16_t kConstCodeBase = 231; // code of constant slot 0

struct TVeltarfunction {
    std::u16string TextType;
    std::u16string DispType;
    std::u16string ExecType;
    // The constant table, index slot + 1, read and written through constText
    // and constValue.  It grows only as far as slots are written, so a blank
    // expression is small and cheap to copy and reset; a slot never written
    // reads as an empty text and the default value.  The compiler reserves
    // the table's size before it writes the first slot.
    std::vector<std::u16string> ConstList;
    std::vector<Tvalue> constvalueList;
    int Lastconst = 0;
    bool visible = true;

    std::u16string& constText(int slot) { return GrownTo(ConstList, slot + 1); }
    const std::u16string& constText(int slot) const { return EntryOrBlank(ConstList, slot + 1); }
    Tvalue& constValue(int slot) { return GrownTo(constvalueList, slot + 1); }
    const Tvalue& constValue(int slot) const { return EntryOrBlank(constvalueList, slot + 1); }
    bool empty() const { return TextType.empty(); }

private:
    template <typename T> static T& GrownTo(std::vector<T>& list, int index) {
        if (std::size_t(index) >= list.size()) list.resize(std::size_t(index) + 1);
        return list[std::size_t(index)];
    }
    template <typename T> static const T& EntryOrBlank(const std::vector<T>& list, int index) {
        static const T blank{};
        return std::size_t(index) < list.size() ? list[std::size_t(index)] : blank;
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
