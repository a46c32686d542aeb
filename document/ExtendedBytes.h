#pragma once
// The 10-byte little-endian form of an 80-bit extended number (64-bit
// mantissa with explicit integer bit, then 16-bit sign and exponent) used by
// binary files.

#include "engine/values/Extended.h"

#include <cstdint>
#include <optional>

namespace veltar {

inline constexpr int kExtendedBytes = 10;

void StoreExtended(Extended value, std::uint8_t* bytes);
// The number of the 10 bytes at `bytes`; nothing when they hold an infinity,
// a NaN or an encoding the processor does not accept as a number.
std::optional<Extended> LoadExtended(const std::uint8_t* bytes);

} // namespace veltar
