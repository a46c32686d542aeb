// "State/Datapanel": the tool bar and the order and folds of the data
// panel's eight groups.

#include "document/Document.h"
#include "document/settings/OptionParts.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace veltar {

namespace {

using namespace settingskeys;

// Order keys beyond this range are not stacked; they fall back to the group's own key.
constexpr std::int32_t kMaxOrderKey = 4000;
constexpr std::int32_t kKeyStep = 100;

using GroupKeys = std::array<std::int32_t, kPanelGroups + 1>;

QString GroupKey(const char* name, int group) {
    return kDatapanel + QLatin1String(name) + QString::number(group);
}

// Positions 1..8 in increasing key order; equal keys keep the groups' own order.
GroupKeys Ranks(const GroupKeys& keys) {
    std::array<int, kPanelGroups> groups;
    std::iota(groups.begin(), groups.end(), 1);
    std::stable_sort(groups.begin(), groups.end(),
                     [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    GroupKeys ranks{};
    for (int rank = 1; rank <= kPanelGroups; ++rank) ranks[std::size_t(groups[std::size_t(rank - 1)])] = rank;
    return ranks;
}

} // namespace

void LoadPanelGroups(const QSettings& settings, Document& document, OptionExtras& extras) {
    extras.ToolbarVisible = ReadBool(settings, kDatapanel + "Toolbar", true);
    GroupKeys keys{};
    PanelLayout& panels = document.panels;
    for (int group = 1; group <= kPanelGroups; ++group) {
        keys[std::size_t(group)] =
            ReadInt(settings, GroupKey("SpanelT", group), group * kKeyStep, 0, kMaxOrderKey);
        panels.groupExpanded[std::size_t(group)] = ReadBool(settings, GroupKey("SpanelV", group), true);
    }
    panels.groupPosition = Ranks(keys);
}

void SavePanelGroups(QSettings& settings, const Document& document, const OptionExtras& extras) {
    WriteBool(settings, kDatapanel + "Toolbar", extras.ToolbarVisible);
    const PanelLayout& panels = document.panels;
    const GroupKeys ranks = Ranks(panels.groupPosition);
    for (int group = 1; group <= kPanelGroups; ++group) {
        WriteInt(settings, GroupKey("SpanelT", group), ranks[std::size_t(group)]);
        WriteBool(settings, GroupKey("SpanelV", group), panels.groupExpanded[std::size_t(group)]);
    }
}

} // namespace veltar
