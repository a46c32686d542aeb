#pragma once
// The modes that need Qt: the graph window, the export and the run.  They
// live in a library of their own, which the program loads only when one of
// these modes is asked for, so that the evaluation mode starts without
// loading Qt at all.

#include "app/CommandLine.h"

namespace veltar {

// The library's file name, found through the program's run path
// ($ORIGIN/../lib in the build and in the installed tree).
inline constexpr char kDesktopLibrary[] = "libveltar-desktop.so";
// The name of its entry: runs the Window, Export or Run mode of `line`
// (argc, argv: the program's whole command line, for Qt) and returns the
// exit status.
inline constexpr char kDesktopEntry[] = "VeltarRunDesktopMode";
using DesktopEntry = int (*)(const CommandLine& line, int argc, char** argv);

// Loads the library and runs the mode; when it cannot be loaded, says so on
// standard error and returns kExitFailure.
int RunDesktopMode(const CommandLine& line, int argc, char** argv);

} // namespace veltar
