#pragma once
// What changed since the last drawing: seven dirty flags, the set of names
// (token codes 0..1000) whose values changed, and per implicit function
// whether it must be recomputed and whether its layer holds a finished drawing.

#include <array>
#include <bitset>
#include <string_view>

namespace veltar {

inline constexpr int kChangedNameCodes = 1001;
using NameSet = std::bitset<kChangedNameCodes>;

struct ChangeTracking {
    bool ObjectsChanged = false;
    bool AreaChanged = false;
    bool ScaleStyleChanged = false;
    bool VisibilityChanged = false;
    bool PointsOnlyChanged = false;
    bool PresentationChanged = false;
    bool AfterimagesChanged = false;
    NameSet ChangedNames;
    std::array<bool, 10> CfnRedraw{}; // 1..9
    std::array<bool, 10> CfnDrawn{};  // 1..9

    void MarkChanged(std::u16string_view codes);
    void MarkChanged(int code);
    void MarkChangedRange(int first, int last);
    void MarkAreaChanged();
    bool Changed(int code) const { return code >= 0 && code < kChangedNameCodes && ChangedNames.test(code); }
    void ClearChanges();

    // Marks every definition that refers to a changed name (two passes over
    // the snapshot of ChangedNames); reuses the last result when the set is
    // the same as last time.  Returns true when it computed anew.
    bool ExpandChanges();

    NameSet previousInput;
    NameSet previousResult;
    std::array<bool, 10> previousCfnRedraw{};
    bool havePrevious = false;
};

} // namespace veltar
