#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Serialization {

using BlowfishVector = std::array<std::uint8_t, 8>;

enum class CryptDirection { Encrypt, Decrypt };

// Blowfish in 64-bit cipher feedback mode, from a fresh key schedule. The key has 1 to 72 bytes. The result is as long
// as the input.
std::vector<std::uint8_t> BlowfishCrypt(std::span<const std::uint8_t> input, CryptDirection direction,
                                        std::span<const std::uint8_t> key, BlowfishVector initialVector);

}  // namespace Serialization
