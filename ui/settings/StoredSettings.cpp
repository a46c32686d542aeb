/*
 * Moves settings between the user's store and the program's live state. A process-wide WindowState
 * is filled at start-up, refilled from the document and the presentation mode at close, and reset
 * for tests. The option functions carry the plane's axis style and short captions and the toolbar
 * flag in an OptionExtras value, which starts from the current values and is written back after
 * LoadOptions fills it. Each function opens its own store through OpenUserSettings.
 */
#include "ui/settings/StoredSettings.h"

#include "document/Document.h"
#include "document/settings/InitialArea.h"
#include "document/settings/OptionSettings.h"
#include "document/settings/SettingsStore.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/settings/ToolWindowPlaces.h"

#include <QFontDatabase>

namespace veltar {

namespace {

OptionExtras CurrentExtras() {
    const ScaleT& plane = GraphScale();
    // The current values are the starting point that LoadOptions receives and SaveOptions writes.
    return {plane.AxisStyle, plane.x.Sletter, plane.y.Sletter, StoredWindowState().ToolbarVisible};
}

std::u16string SystemFontName() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdU16String();
}

} // namespace

WindowState& StoredWindowState() {
    // A function-local static: created on the first call and shared by every caller.
    static WindowState state;
    return state;
}

void ResetStoredWindowState() {
    StoredWindowState() = WindowState{};
    RememberedToolWindows() = ToolWindowPlaces{};
}

void LoadStoredWindowState() {
    WindowState& state = StoredWindowState();
    // The font defaults are set before loading, so stored fonts can replace them.
    state.SctickerEdit = state.ScriptEdit = SystemFontName();
    LoadWindowState(*OpenUserSettings(), state);
    Screen().PresentationMode = state.presentationMode;
}

void SaveStoredWindowState() {
    WindowState& state = StoredWindowState();
    // The document's share is taken into the state before the presentation mode is copied and the
    // whole state is written.
    TakeWindowStateOptions(TheDocument(), state);
    state.presentationMode = Screen().PresentationMode;
    SaveWindowState(*OpenUserSettings(), state);
}

void ApplyStoredOptions() {
    const auto settings = OpenUserSettings();
    Document& document = TheDocument();
    ApplyInitialArea(LoadInitialArea(*settings), document);
    OptionExtras extras = CurrentExtras();
    LoadOptions(*settings, extras);
    ScaleT& plane = GraphScale();
    // The extras are copied back field by field, because LoadOptions only fills the struct it is
    // given.
    plane.AxisStyle = extras.AxisStyle;
    plane.x.Sletter = extras.xSletter;
    plane.y.Sletter = extras.ySletter;
    StoredWindowState().ToolbarVisible = extras.ToolbarVisible;
    ApplyWindowStateOptions(StoredWindowState(), document);
}

void SaveCurrentAsDefaults() {
    const auto settings = OpenUserSettings();
    SaveOptions(*settings, CurrentExtras());
    SaveMarker(*settings, StoredWindowState());
}

void InitialiseDefaults() {
    DeleteSettings(*OpenUserSettings());
}

} // namespace veltar
