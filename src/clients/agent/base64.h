#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Serialization {

inline constexpr std::string_view StandardBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each seven-bit character, or NotBase64Digit.
using Base64Table = std::array<std::uint8_t, 128>;
inline constexpr std::uint8_t NotBase64Digit = 0xFF;

constexpr Base64Table MakeBase64Table(std::string_view alphabet) {
  Base64Table table{};
  table.fill(NotBase64Digit);
  for (std::size_t digit = 0; digit < alphabet.size(); ++digit) {
    table.at(static_cast<std::size_t>(alphabet[digit])) = static_cast<std::uint8_t>(digit);
  }
  return table;
}

// The room that the output needs.
constexpr std::size_t MaxBase64EncodedSize(std::size_t bytes) {
  return (bytes + 2) / 3 * 4;
}

constexpr std::size_t MaxBase64DecodedSize(std::size_t characters) {
  return (3 * characters + 6) / 4;
}

// `alphabet` has 64 characters. Returns the end of what was written.
char* Base64Encode(std::span<const std::uint8_t> bytes, char* output, std::string_view alphabet, bool pad) noexcept;

// Skips white space. Returns the end of what was written, or null for a text that is not Base64. Unless `strict`, the
// padding may be missing or too long.
std::uint8_t* Base64Decode(std::string_view text, std::uint8_t* output, const Base64Table& table, bool strict) noexcept;

}  // namespace Serialization
