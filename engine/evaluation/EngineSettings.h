#pragma once
// The settings of the expression engine.  They are process-wide (stored per
// user and in the project file) and read inside the operators; tests reset
// them with ResetEngineSettings().

#include <cstdint>

namespace veltar {

struct EngineSettings {
    bool ComplexMode = false;   // pairs are complex numbers
    std::uint8_t AngleMode = 1; // 1 radians, 2 degrees
    std::uint8_t LogMode = 2;   // 2: log is ln; other: common logarithm
    std::uint8_t AngleArea = 1; // 1: angles in [0, 2pi); other: (-pi, pi]
    bool AllowSqrtN = true;     // with ComplexMode, Sqrt of a negative is imaginary
    std::uint8_t ThetaMode = 2; // 1: @ in relations/user functions is the polar angle
    // Not stored: true while the plane's horizontal axis variable is θ (polar
    // axes), which makes the compiler read θ as x + θ·0.
    bool HorizontalIsTheta = false;

    bool operator==(const EngineSettings&) const = default;
};

// Read inside every operator: an inline accessor to a constant-initialised object.
extern constinit EngineSettings gEngineSettings;
inline EngineSettings& Settings() {
    return gEngineSettings;
}
void ResetEngineSettings();

} // namespace veltar
