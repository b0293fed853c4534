#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Common {

// Ten digits and the NUL.
inline constexpr std::size_t DecimalBufferSize = 11;

void FormatDecimal(std::span<char16_t, DecimalBufferSize> buffer, std::uint32_t value);

// Reads an unsigned integer in a radix from 2 to 36, with blanks allowed around it. In radix 10, "0x1F" and "1Fh" are
// read as hexadecimal. False for bad syntax and for overflow; `value` then holds what was read so far.
[[nodiscard]] bool ParseInteger(std::uint64_t& value, const char16_t* text, unsigned radix = 10);

}  // namespace Common
