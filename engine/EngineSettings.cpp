#include "engine/EngineSettings.h"

namespace veltar {

namespace {
// Constant-initialised, so it is valid before any other static initialiser runs.
constinit EngineSettings gEngineSettings{};
} // namespace

EngineSettings& Settings() {
    return gEngineSettings;
}

void ResetEngineSettings() {
    gEngineSettings = EngineSettings{};
}

} // namespace veltar
