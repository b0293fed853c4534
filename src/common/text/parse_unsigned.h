#pragma once

#include <cstddef>
#include <cstdint>

namespace Core {

// Reads the decimal number at the start of `text` as strtoull does, from at most 63 bytes. No digits give 0, and too
// many give the largest value.
void ParseUnsigned64(const char* text, std::size_t length, std::uint64_t& value) noexcept;

// The low 32 bits of the same.
void ParseUnsigned32(const char* text, std::size_t length, std::uint32_t& value) noexcept;

}  // namespace Core
