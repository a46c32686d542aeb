// The entry of the window library (DesktopModes.h): the graph window.
#include "app/DesktopModes.h"
#include "app/WindowStart.h"

extern "C" __attribute__((visibility("default"))) int
VeltarRunDesktopMode(const veltar::CommandLine& /*line*/, int argc, char** argv) {
    return veltar::RunGraphWindow(argc, argv);
}
