#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text/string.h"
#include "common/text/utf.h"

// Ways to read a fuzzer's bytes.
namespace Fuzzing {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The bytes as UTF-8, which keeps the seeds readable.
inline Common::String Utf8Text(const std::uint8_t* data, std::size_t size) {
  return Common::ConvertToUtf16(Bytes(data, size));
}

// Each pair of bytes as one little-endian code unit, to reach those that no UTF-8 gives. An odd last byte is dropped.
inline Common::String CodeUnits(const std::uint8_t* data, std::size_t size) {
  Common::String units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  return units;
}

}  // namespace Fuzzing
