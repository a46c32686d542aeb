/*
 * Validates and applies engine options by finding the name in a fixed table, then the value among
 * that option's two allowed texts. A match's setter receives the text's digit.
 */
#include "app/EngineOptions.h"

#include <array>
#include <cstdint>

namespace veltar {

namespace {

struct EngineOption {
    std::string_view name;
    std::array<std::string_view, 2> values;
    // Receives 0, 1 or 2, the digit of the matched value text.
    void (*set)(EngineSettings&, int);
};

constexpr std::array kOptions{
    EngineOption{"ComplexMode", {"0", "1"}, [](EngineSettings& s, int v) { s.ComplexMode = v == 1; }},
    EngineOption{"AngleMode", {"1", "2"}, [](EngineSettings& s, int v) { s.AngleMode = std::uint8_t(v); }},
    EngineOption{"LogMode", {"1", "2"}, [](EngineSettings& s, int v) { s.LogMode = std::uint8_t(v); }},
    EngineOption{"AngleArea", {"1", "2"}, [](EngineSettings& s, int v) { s.AngleArea = std::uint8_t(v); }},
    EngineOption{"AllowSqrtN", {"0", "1"}, [](EngineSettings& s, int v) { s.AllowSqrtN = v == 1; }},
    EngineOption{"ThetaMode", {"1", "2"}, [](EngineSettings& s, int v) { s.ThetaMode = std::uint8_t(v); }},
};

} // namespace

OptionStatus SetEngineOption(EngineSettings& settings, std::string_view name, std::string_view value) {
    for (const EngineOption& option : kOptions) {
        if (option.name != name) continue;
        for (std::string_view allowed : option.values) {
            if (allowed != value) continue;
            // The digit comes from the allowed text, so 'ThetaMode=2' passes 2; '02' or ' 2' match
            // nothing and give BadValue.
            option.set(settings, allowed.front() - '0');
            return OptionStatus::Set;
        }
        return OptionStatus::BadValue;
    }
    return OptionStatus::UnknownName;
}

} // namespace veltar
