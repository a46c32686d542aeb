#include "engine/evaluation/EngineSettings.h"

namespace veltar {

// Constant-initialised, so it is valid before any other static initialiser runs.
constinit EngineSettings gEngineSettings{};

void ResetEngineSettings() {
    gEngineSettings = EngineSettings{};
}

} // namespace veltar
