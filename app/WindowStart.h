#pragma once
// Start-up of the interactive program.

namespace veltar {

// True when a window system can be reached: DISPLAY or WAYLAND_DISPLAY is
// set, or QT_QPA_PLATFORM names a platform plugin explicitly (offscreen too).
bool DisplayAvailable();

// Sets up the application, resets the document and shows the graph window
// until it is closed; the arguments that are not options (after Qt took its
// own) name a project opened at start (DrawInitialFile).  Returns the exit
// status.  Without a display it explains on standard error how to evaluate
// expressions headless instead and returns 1.
int RunGraphWindow(int argc, char** argv);

} // namespace veltar
