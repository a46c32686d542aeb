#pragma once
// The options a new document starts with, as the settings store keeps them:
// "Option/Area", the tick, visibility and caption values of "Option/ScaleX"
// and "Option/ScaleY", "Option/Scale", "Option/Function", "Option/Graph", the
// default styles "Default/Graph", "Default/Segment", "Default/Figure" and the
// data panel's layout "State/Datapanel".  The area values of the axis keys
// are InitialArea's.
//
// Reading works over the current state of TheDocument() and the engine's
// Settings(): a value that is missing, does not convert or lies outside its
// range keeps the current value (or the fixed default the store names).

#include <QSettings>

#include <cstdint>
#include <string>

namespace veltar {

// The stored option values that live outside the document: the plot layer's
// axis style and the axes' short captions, and the main window's tool bar.
struct OptionExtras {
    std::uint8_t AxisStyle = 0; // 0 axes drawn as arrows, 1 plain lines
    std::u16string xSletter;    // short captions of the axes ("SCaption")
    std::u16string ySletter;
    bool ToolbarVisible = true;
};

// LoadOptions: reads every option over the current state.  The table size is
// set (the caller re-creates the table), the panel groups are folded and
// stacked as stored, with their positions renumbered 1..8.
void LoadOptions(const QSettings& settings, OptionExtras& extras);
// SaveOptions ("今の状態を既定値に"): writes every option value from the
// current state, including the current area as the initial one.
void SaveOptions(QSettings& settings, const OptionExtras& extras);

} // namespace veltar
