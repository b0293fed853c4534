#pragma once

#include <cstdint>

#include "common/text/message_key.h"

namespace Common {

// The start of the block in which the host hands out the texts of one language. After it comes one 32-bit entry per
// message key: the distance in bytes from that entry to the key's NUL-terminated text, which lies inside the block.
// Everything is little-endian.
struct TextTable {
  static constexpr std::uint32_t ModuleIdentity = 11598;

  // Where the entry of `key` lies, in bytes from the start of the table.
  static constexpr std::uint32_t PositionOf(MessageKey key) {
    return sizeof(TextTable) + static_cast<std::uint32_t>(key) * sizeof(std::uint32_t);
  }

  std::uint32_t size;  // In bytes, texts included.
  std::uint32_t identity;
};

}  // namespace Common
