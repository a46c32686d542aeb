/*
 * Parses the --sweep value into a SweepRequest. The name before the first '=' must map to one
 * parameter slot, and the text after it must be FROM:TO:STEP with exactly two colons and finite
 * numbers.
 */
#include "app/SweepArgument.h"

#include "app/ArgumentText.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/NumberText.h"

#include <cmath>
#include <string>

namespace veltar {

namespace {

std::optional<int> ParameterSlot(std::string_view name) {
    const std::u16string letter = EngineText(name);
    // After θ becomes @, the name must be one UTF-16 unit, so "ab" is rejected.
    if (letter.size() != 1) return std::nullopt;
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (PrmLetters[slot - kFirstPrm] == letter.front()) return slot;
    return std::nullopt;
}

std::optional<Extended> Number(std::string_view text) {
    const auto value = ParseNumber(text);
    // Infinities and NaN are refused along with unparsable text.
    if (!value || !std::isfinite(double(*value))) return std::nullopt;
    return *value;
}

} // namespace

std::optional<SweepRequest> ParseSweep(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
    const std::string_view range = text.substr(equals + 1);
    const std::size_t first = range.find(':');
    // Without a first colon the search starts at npos and fails, so "a=0" and "a=0:1" both give
    // nullopt.
    const std::size_t second = range.find(':', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos || range.find(':', second + 1) != std::string_view::npos)
        return std::nullopt;
    const auto slot = ParameterSlot(text.substr(0, equals));
    const auto from = Number(range.substr(0, first));
    const auto to = Number(range.substr(first + 1, second - first - 1));
    const auto step = Number(range.substr(second + 1));
    // STEP must lead from FROM toward TO: "a=0:1:-0.1" gives (1-0)*-0.1 < 0 and is refused, while
    // FROM == TO gives 0 and passes.
    if (!slot || !from || !to || !step || *step == 0 || (*to - *from) * *step < 0) return std::nullopt;
    SweepRequest sweep;
    sweep.slot = *slot;
    sweep.from = *from;
    sweep.to = *to;
    sweep.step = *step;
    // "a=0:1e9:1e-3" would need about 1e12 frames and is refused here.
    if (SweepFrameCount(sweep) >= kMaxSweepFrames) return std::nullopt;
    return sweep;
}

} // namespace veltar
