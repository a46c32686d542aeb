#pragma once
// The engine options that the command line can set by name.

#include "engine/evaluation/EngineSettings.h"

#include <string_view>

namespace veltar {

enum class OptionStatus { Set, UnknownName, BadValue };

// Sets option `name` of `settings` from its command-line value:
// ComplexMode 0|1, AngleMode 1|2, LogMode 1|2, AngleArea 1|2, AllowSqrtN 0|1,
// ThetaMode 1|2.  Any other name or value changes nothing and says why.
OptionStatus SetEngineOption(EngineSettings& settings, std::string_view name, std::string_view value);

} // namespace veltar
