#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/system/guid_scanner.h"

namespace Common {

// A GUID in the usual little-endian layout. The default value, all zeros, is the empty GUID. GUIDs are ordered by their
// fields as numbers, which is the order of their texts.
struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

static_assert(sizeof(Guid) == 16, "GUIDs are stored and exchanged as their bytes");

// The length of the text form, as in 33221100-5544-7766-8899-AABBCCDDEEFF.
inline constexpr std::size_t GuidTextLength = 36;

// Makes a random (version 4) GUID. Any option but 0 reports an assertion and fails.
bool CreateGuid(Guid& guid, std::uint64_t options = 0) noexcept;

// Writes the text form and a NUL into `buffer`, which is null or longer than GuidTextLength. Returns the buffer.
char* GuidToText(char* buffer, const Guid& guid) noexcept;

[[nodiscard]] std::string GuidToString(const Guid& guid);

// Reads the text form as leniently as scanf does: digits of either case, short numbers and white space before a number
// are accepted, and whatever follows the last number is ignored. Braces are not accepted. On failure `guid` stays as it
// was. A null text reports an assertion.
[[nodiscard]] constexpr bool ParseGuid(Guid& guid, const char* text) noexcept {
  Detail::GuidScanner scanner(text);
  Guid parsed;
  scanner.Number(parsed.data1).Dash().Number(parsed.data2).Dash().Number(parsed.data3).Dash();
  for (std::size_t i = 0; i < parsed.data4.size(); ++i) {
    if (i == 2) {
      scanner.Dash();
    }
    scanner.Number(parsed.data4[i]);
  }
  if (scanner.Failed()) {
    return false;
  }
  guid = parsed;
  return true;
}

// Returns the empty GUID if the text does not parse.
[[nodiscard]] constexpr Guid MakeGuid(const char* text) noexcept {
  Guid guid;
  return ParseGuid(guid, text) ? guid : Guid{};
}

}  // namespace Common
