#include "document/ExtendedBytes.h"

#include <bit>
#include <cstring>
#include <limits>

namespace veltar {

// The stored form is the in-memory form of long double on x86 (its first 10
// bytes); other platforms would need a conversion here.
static_assert(std::numeric_limits<Extended>::digits == 64 && sizeof(Extended) >= kExtendedBytes &&
                  std::endian::native == std::endian::little,
              "Extended must be the little-endian x87 80-bit format");

void StoreExtended(Extended value, std::uint8_t* bytes) {
    std::uint8_t memory[sizeof(Extended)] = {};
    std::memcpy(memory, &value, sizeof value);
    std::memcpy(bytes, memory, kExtendedBytes);
}

std::optional<Extended> LoadExtended(const std::uint8_t* bytes) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const unsigned exponent = signAndExponent & 0x7FFFu;
    const bool integerBit = (mantissa >> 63) != 0;
    // Zeros and denormals have exponent 0 and no integer bit; normal numbers
    // have the integer bit.  Everything else is an infinity, a NaN or an
    // unnormal, which the processor would turn into a NaN.
    const bool finite = exponent == 0 ? !integerBit : exponent != 0x7FFFu && integerBit;
    if (!finite) return std::nullopt;
    Extended value = 0;
    std::uint8_t memory[sizeof(Extended)] = {};
    std::memcpy(memory, bytes, kExtendedBytes);
    std::memcpy(&value, memory, sizeof value);
    return value;
}

} // namespace veltar
