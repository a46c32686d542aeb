#pragma once
// The value of --sweep.

#include "ui/output/SweepRequest.h"

#include <optional>
#include <string_view>

namespace veltar {

// "NAME=FROM:TO:STEP" (UTF-8) with a parameter name (a b c d m n p q s t u v
// θ or @, k) and numbers whose STEP leads from FROM to TO in fewer than
// kMaxSweepFrames frames; nullopt for anything else.  The frame rate is the
// default one.
std::optional<SweepRequest> ParseSweep(std::string_view text);

} // namespace veltar
