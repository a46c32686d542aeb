#pragma once
// The data panel's layout as the project file keeps it: per object list the
// position of each slot in its list and whether its row is shown; the eight
// object groups' vertical positions and fold states.  The data panel keeps
// these up to date; the document only stores them.

#include "engine/evaluation/DocumentSlots.h"

#include <array>
#include <cstdint>

namespace veltar {

inline constexpr int kPanelGroups = 8;
inline constexpr int kParamCount = 14;

template <int Slots> struct ObjectListLayout {
    std::array<std::int32_t, Slots + 1> order{}; // 1..Slots; 0 = no place
    std::array<bool, Slots + 1> visible = AllTrue();

    static std::array<bool, Slots + 1> AllTrue() {
        std::array<bool, Slots + 1> all;
        all.fill(true);
        return all;
    }
};

struct PanelLayout {
    ObjectListLayout<kUsrCount> usr;
    ObjectListLayout<kYfxCount> yfx;
    ObjectListLayout<kCfnCount> cfn;
    ObjectListLayout<kPntCount> pnt;
    ObjectListLayout<kParamCount> prm;
    std::array<std::int32_t, kPanelGroups + 1> groupPosition = NaturalPositions(); // 1..8
    std::array<bool, kPanelGroups + 1> groupExpanded = ObjectListLayout<kPanelGroups>::AllTrue();

    static std::array<std::int32_t, kPanelGroups + 1> NaturalPositions() {
        std::array<std::int32_t, kPanelGroups + 1> positions{};
        for (int group = 1; group <= kPanelGroups; ++group) positions[std::size_t(group)] = group;
        return positions;
    }
};

} // namespace veltar
