#pragma once
// The window, panel and output state that the settings store keeps under
// "State", with the fonts of "Option/Font" and the free-hand pen of
// "Option/Marker".  Plain data: the windows that own these values fill the
// record before it is saved and read it after it is loaded.

#include <QSettings>

#include <cstdint>
#include <string>

namespace veltar {

struct Document;

struct WindowState {
    bool ControlPalette = false; // the graph window's tool palette hides itself
    bool GraphIsLeft = true;     // the graph window lies left of the data panel
    std::int32_t GraphposX = 0;  // horizontal gap between the graph window and the data panel
    std::int32_t GraphposY = 0;  // vertical offset of the data panel (written, never read)
    std::int32_t PrintSize = 75; // printed width in percent of the page
    std::int32_t PrintMode = 10;
    std::int32_t CopyMode = 10;
    double presentationMode = 0; // 0, 0.25, 0.5, 0.75 or 1
    bool VectorOn = true;
    std::int32_t BGMode = 1;
    bool FunctionArea = true; // the calculator's area button
    bool AreaSizeByFile = false;
    bool ToolbarVisible = true; // kept with the options ("State/Datapanel/Toolbar")

    // "Option/Font"; the editors' fonts default to the system's font, which
    // the caller sets before loading.
    std::u16string SctickerEdit;
    std::u16string ScriptEdit;
    std::u16string StickerLarge = u"ＭＳ Ｐゴシック";
    std::u16string StickerSmall = u"Times New Roman";
    std::int32_t StickerFontHeight = 24;

    // "Option/Marker": the free-hand pen's palette colour number and width number.
    std::int32_t MarkerColorNo = 0;
    std::int32_t MarkerSize = 3;
};

// LoadWindowState: reads "State", "Option/Marker" and "Option/Font" over `state`.
void LoadWindowState(const QSettings& settings, WindowState& state);
// SaveWindowState: writes "State" and "Option/Font" (the marker is not written).
void SaveWindowState(QSettings& settings, const WindowState& state);
// "Option/Marker", written with the options by "今の状態を既定値に".
void SaveMarker(QSettings& settings, const WindowState& state);

// The values of the window state that the document holds as options
// (VectorOn, BGMode, AreaSizeByFile, the sticker font height), so that they
// outlive the reset of a new document.
void ApplyWindowStateOptions(const WindowState& state, Document& document);
// The same values taken back from the document before the state is saved.
void TakeWindowStateOptions(const Document& document, WindowState& state);

} // namespace veltar
