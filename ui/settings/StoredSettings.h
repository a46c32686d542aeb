#pragma once
// The settings of the user as the program uses them: read at start-up,
// applied to every new document, written at close and by the two menu
// commands.  Each call opens the user's settings store (OpenUserSettings).

#include "document/settings/WindowSettings.h"

namespace veltar {

// The window, panel and output state read at start-up; the windows read it
// when they are created and fill it before the program closes.
WindowState& StoredWindowState();
// Back to the compiled defaults, the tool windows' places forgotten (tests).
void ResetStoredWindowState();

// LoadWindowState at start-up: fills StoredWindowState() (the editors'
// fonts default to the system font) and sets the presentation mode.
void LoadStoredWindowState();
// SaveWindowState at every close request: takes the document's share and
// the presentation mode into StoredWindowState() and writes it.
void SaveStoredWindowState();

// The document hook applyStoredOptions: the initial area, then every stored
// option over the current state, including the axis style and short
// captions of the plane, then the window state's options.
void ApplyStoredOptions();
// "今の状態を既定値に": the current options, styles, area, panel layout
// and free-hand pen become the stored ones.
void SaveCurrentAsDefaults();
// "既定値の初期化": every stored value is deleted, without asking.
void InitialiseDefaults();

} // namespace veltar
