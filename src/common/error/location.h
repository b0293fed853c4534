#pragma once

#include <cstdint>
#include <string_view>

namespace Common {

// Where an error was made or a request issued. The texts are borrowed and must outlive every error made with them.
struct ErrorLocation {
  std::uint64_t lineTag = 0;
  const char* file = nullptr;
  const char* function = nullptr;
  std::uint32_t line = 0;
};

// Names a place in the sources without their text: the FNV-1a hash of the file's path in the tree, plus the line.
consteval std::uint64_t MakeLineTag(std::string_view file, std::uint32_t line) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const char character : file) {
    hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
  }
  return hash + line;
}

}  // namespace Common

// The location of the statement in which it stands.
#define QUARRIN_HERE (::Common::ErrorLocation{::Common::MakeLineTag(__FILE__, __LINE__), __FILE__, __func__, __LINE__})
