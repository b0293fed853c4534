#include "common/text/parse_unsigned.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Core {

void ParseUnsigned64(const char* text, std::size_t length, std::uint64_t& value) noexcept {
  std::array<char, 64> terminated{};
  std::copy_n(text, std::min(length, terminated.size() - 1), terminated.begin());
  value = std::strtoull(terminated.data(), nullptr, 10);
}

void ParseUnsigned32(const char* text, std::size_t length, std::uint32_t& value) noexcept {
  std::uint64_t wide = 0;
  ParseUnsigned64(text, length, wide);
  value = static_cast<std::uint32_t>(wide);
}

}  // namespace Core
