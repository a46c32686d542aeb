#pragma once
// What the data panel keeps between runs, as one plain record: the settings
// storage reads and writes it; the panel takes it at start and gives it
// back at close.

#include <QRect>

#include <array>

namespace veltar {

struct PanelSettings {
    std::array<int, 9> groupOrder{0, 1, 2, 3, 4, 5, 6, 7, 8}; // 1..8: the group at each place, top down
    std::array<bool, 9> groupFolded{};                        // 1..8 by group number
    QRect panelGeometry;                                      // empty: place beside the graph window
    bool graphIsLeft = true;
    int graphGap = 0;
    bool hints = true;
    int presentationPercent = 100; // 100, 125, 150, 175 or 200
    bool translucent = false;
};

// True when `order` names each group 1..8 exactly once at places 1..8.
bool ValidGroupOrder(const std::array<int, 9>& order);

} // namespace veltar
