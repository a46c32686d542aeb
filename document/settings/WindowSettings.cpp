/*
 * Moves WindowState between the settings store and the record. Loading reads over the record: some
 * keys fall back to the record's own value through ReadBoolInto and ReadIntInto, others to fixed
 * defaults, and a value out of range or not converting never reaches the record. SaveWindowState
 * writes the State and Font keys, and SaveMarker writes the marker keys on its own.
 * ApplyWindowStateOptions and TakeWindowStateOptions copy the same four values between the record
 * and the document's options, in opposite directions.
 */
#include "document/settings/WindowSettings.h"

#include "document/Document.h"
#include "document/ReadLimits.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"

namespace veltar {

namespace {

using namespace settingskeys;

// Upper bounds for the ranged reads below. Each range starts at 0 except the window gap, which
// runs from -kMaxWindowGap to kMaxWindowGap.
constexpr int kMaxBGMode = 2;
constexpr int kMaxPaletteNo = 15;
constexpr int kMaxWidthNo = 8;
constexpr int kMaxPercent = 100;
constexpr std::int32_t kMaxWindowGap = 10000; // pixels, either way

// The comparison is exact, so only the five steps pass and 0.3 is rejected. WriteReal's shortest
// text, such as "0.25", reads back as exactly the same double.
bool IsPresentationStep(double mode) {
    return mode == 0 || mode == 0.25 || mode == 0.5 || mode == 0.75 || mode == 1;
}

void LoadState(const QSettings& settings, WindowState& s) {
    // The fallback is false, not the record's value, so each load overwrites ControlPalette.
    s.ControlPalette = ReadBool(settings, kState + "ControlPalette", false);
    ReadBoolInto(settings, kState + "GraphIsLeft", s.GraphIsLeft);
    ReadIntInto(settings, kState + "GraphposX", s.GraphposX, -kMaxWindowGap, kMaxWindowGap);
    // GraphposY is never read; each load resets it to 0, whatever is stored.
    s.GraphposY = 0;
    // Anything outside 1..100, such as a stored 0 or 150, gives the fixed 75.
    s.PrintSize = ReadInt(settings, kState + "PrintSize", 75, 1, kMaxPercent);
    // There is no range here, so any 32-bit integer is taken, and the fallback is 10.
    s.PrintMode = ReadInt(settings, kState + "PrintMode", 10);
    s.CopyMode = ReadInt(settings, kState + "CopyMode", 10);
    // The current mode is the fallback, and the step check keeps it unless the value read is one
    // of the five steps.
    const double mode = ReadReal(settings, kState + "presentationMode", s.presentationMode);
    if (IsPresentationStep(mode)) s.presentationMode = mode;
    ReadBoolInto(settings, kState + "VectorOn", s.VectorOn);
    // A stored 3 lies outside 0..2 and leaves the current BGMode.
    ReadIntInto(settings, kState + "BGMode", s.BGMode, 0, kMaxBGMode);
    s.FunctionArea = ReadBool(settings, kState + "FunctionArea", true);
    s.AreaSizeByFile = ReadBool(settings, kState + "AreaSizeByFile", false);
}

// An empty name names no font: the default stays.
void ReadFontName(const QSettings& settings, const char* key, std::u16string& name) {
    // The current name is the fallback, so a missing key changes nothing, and the next line also
    // ignores an empty stored text.
    const std::u16string stored = ReadText(settings, kFont + QLatin1String(key), name);
    if (!stored.empty()) name = stored;
}

void LoadFonts(const QSettings& settings, WindowState& s) {
    ReadFontName(settings, "SctickerEdit", s.SctickerEdit);
    ReadFontName(settings, "ScriptEdit", s.ScriptEdit);
    ReadFontName(settings, "StickerLarge", s.StickerLarge);
    ReadFontName(settings, "StickerSmall", s.StickerSmall);
    // A height outside 1..kMaxFontHeight gives the fixed 24, not the record's value.
    s.StickerFontHeight = ReadInt(settings, kFont + "StickerFontHeight", 24, 1, kMaxFontHeight);
}

} // namespace

void LoadWindowState(const QSettings& settings, WindowState& state) {
    LoadState(settings, state);
    LoadFonts(settings, state);
    // The colour number must lie in 0..15 and the width number in 0..8; otherwise they become 0
    // and 3.
    state.MarkerColorNo = ReadInt(settings, kMarker + "ColorNo1", 0, 0, kMaxPaletteNo);
    state.MarkerSize = ReadInt(settings, kMarker + "Size", 3, 0, kMaxWidthNo);
}

// Writes every State key, including GraphposY, which loading ignores, and the font keys; the
// marker keys are left to SaveMarker.
void SaveWindowState(QSettings& settings, const WindowState& s) {
    WriteBool(settings, kState + "ControlPalette", s.ControlPalette);
    WriteBool(settings, kState + "GraphIsLeft", s.GraphIsLeft);
    WriteInt(settings, kState + "GraphposX", s.GraphposX);
    WriteInt(settings, kState + "GraphposY", s.GraphposY);
    WriteInt(settings, kState + "PrintSize", s.PrintSize);
    WriteInt(settings, kState + "PrintMode", s.PrintMode);
    WriteInt(settings, kState + "CopyMode", s.CopyMode);
    WriteReal(settings, kState + "presentationMode", s.presentationMode);
    WriteBool(settings, kState + "VectorOn", s.VectorOn);
    WriteInt(settings, kState + "BGMode", s.BGMode);
    WriteBool(settings, kState + "FunctionArea", s.FunctionArea);
    WriteBool(settings, kState + "AreaSizeByFile", s.AreaSizeByFile);
    WriteText(settings, kFont + "SctickerEdit", s.SctickerEdit);
    WriteText(settings, kFont + "ScriptEdit", s.ScriptEdit);
    WriteText(settings, kFont + "StickerLarge", s.StickerLarge);
    WriteText(settings, kFont + "StickerSmall", s.StickerSmall);
    WriteInt(settings, kFont + "StickerFontHeight", s.StickerFontHeight);
}

// This is kept apart from SaveWindowState, so the marker keys are written only when this function
// is called.
void SaveMarker(QSettings& settings, const WindowState& state) {
    WriteInt(settings, kMarker + "ColorNo1", state.MarkerColorNo);
    WriteInt(settings, kMarker + "Size", state.MarkerSize);
}

// Copies the four values the document keeps as options from the record into the document.
void ApplyWindowStateOptions(const WindowState& state, Document& document) {
    document.options.VectorOn = state.VectorOn;
    document.options.BGMode = state.BGMode;
    document.options.AreaSizeByFile = state.AreaSizeByFile;
    document.sticker.StickerFontHeight = state.StickerFontHeight;
}

// The reverse copy of the same four values, from the document into the record.
void TakeWindowStateOptions(const Document& document, WindowState& state) {
    state.VectorOn = document.options.VectorOn;
    state.BGMode = document.options.BGMode;
    state.AreaSizeByFile = document.options.AreaSizeByFile;
    state.StickerFontHeight = document.sticker.StickerFontHeight;
}

} // namespace veltar
