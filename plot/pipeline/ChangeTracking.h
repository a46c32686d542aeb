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

    // What callers name when they change something; each sets the flags and
    // the changed names the next drawing needs to follow it.
    // A parameter's value changed (slots 1..14).
    void ParameterChanged(int slot);
    // The definition or the properties of an object changed, named by its
    // token code (a graph, an implicit function, a point, a user function, a
    // parameter defined by an expression).
    void DefinitionChanged(int code);
    // Points moved by dragging (their definitions are unchanged); slots 1..22.
    void PointMoved(int slot);
    // Objects were shown or hidden.
    void VisibilityChangedNow() { VisibilityChanged = true; }
    // The marks, hatches, fonts or scale of the presentation changed.
    void PresentationChangedNow();
    // A new, opened or restored document: everything is computed again.
    void EverythingChanged();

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
