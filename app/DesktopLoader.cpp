#include "app/DesktopModes.h"

#include <dlfcn.h>

#include <iostream>

namespace veltar {

int RunDesktopMode(const CommandLine& line, int argc, char** argv) {
    const bool headless = line.mode == CommandLine::Mode::Export || line.mode == CommandLine::Mode::Run;
    // The library stays loaded until the process ends: Qt's objects live in it.
    void* library = dlopen(headless ? kHeadlessLibrary : kWindowLibrary, RTLD_LAZY | RTLD_LOCAL);
    const auto entry =
        library ? reinterpret_cast<DesktopEntry>(dlsym(library, kDesktopEntry)) : DesktopEntry(nullptr);
    if (!entry) {
        std::cerr << "veltar: cannot start the " << (headless ? "export or run" : "window")
                  << " mode: " << dlerror() << '\n';
        return kExitFailure;
    }
    return entry(line, argc, argv);
}

} // namespace veltar
