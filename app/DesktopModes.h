#pragma once
// The modes that need Qt live in two libraries of their own, which the
// program loads only when one of these modes is asked for, so that the
// evaluation mode starts without loading Qt at all:
// - the window library: the graph window;
// - the headless library: the export and the run, without any widget
//   library, so that a command-line export does not load the windows' code.

#include "app/CommandLine.h"

namespace veltar {

// The library file names, found through the program's run path
// ($ORIGIN/../lib in the build and in the installed tree).
inline constexpr char kWindowLibrary[] = "libveltar-desktop.so";
inline constexpr char kHeadlessLibrary[] = "libveltar-headless.so";

// The name of each library's entry: runs the mode of `line` that the library
// holds (argc, argv: the program's whole command line, for Qt) and returns
// the exit status.
inline constexpr char kDesktopEntry[] = "VeltarRunDesktopMode";
using DesktopEntry = int (*)(const CommandLine& line, int argc, char** argv);

// Loads the library of the window, export or run mode of `line` and runs
// the mode; when it cannot be loaded, says so on standard error and returns
// kExitFailure.
int RunDesktopMode(const CommandLine& line, int argc, char** argv);

} // namespace veltar
