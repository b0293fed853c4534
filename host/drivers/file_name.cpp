#include "host/drivers/file_name.h"

#include <algorithm>

#include "common/text/utf.h"

namespace Host {
namespace {

constexpr char16_t RawByteBase = 0xDC00;
constexpr std::size_t LongestSequence = 4;

bool StartsSurrogate(char first, char second) {
  return first == '\xED' && static_cast<unsigned char>(second) >= 0xA0;
}

// The framework's decoder lets encoded surrogates pass, and these could not be told from raw bytes.
bool DecodeStrictly(std::string_view bytes, Common::String& text) {
  return std::adjacent_find(bytes.begin(), bytes.end(), StartsSurrogate) == bytes.end() &&
         Common::ConvertUtf8ToUtf16(text, bytes.data(), bytes.size());
}

// Appends the first character of `bytes`, and returns how many of them it takes.
std::size_t DecodeCharacter(std::string_view bytes, Common::String& name) {
  Common::String character;
  for (std::size_t length = 1; length <= std::min(LongestSequence, bytes.size()); ++length) {
    if (DecodeStrictly(bytes.substr(0, length), character)) {
      name += character;
      return length;
    }
  }
  name += static_cast<char16_t>(RawByteBase + static_cast<unsigned char>(bytes.front()));
  return 1;
}

bool IsRawByte(Common::StringView name, std::size_t index) {
  const bool endsPair = index > 0 && (name[index - 1] & 0xFC00) == 0xD800;
  return name[index] >= RawByteBase + 0x80 && name[index] <= RawByteBase + 0xFF && !endsPair;
}

}  // namespace

Common::String DecodeFileName(std::string_view bytes) {
  Common::String name;
  if (!DecodeStrictly(bytes, name)) {
    name.clear();
    while (!bytes.empty()) {
      bytes.remove_prefix(DecodeCharacter(bytes, name));
    }
  }
  return name;
}

std::string EncodeFileName(Common::StringView name) {
  std::string bytes;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsRawByte(name, i)) {
      bytes += Common::ConvertToUtf8(name.substr(start, i - start));
      bytes += static_cast<char>(name[i] - RawByteBase);
      start = i + 1;
    }
  }
  return bytes + Common::ConvertToUtf8(name.substr(start));
}

bool IsWellFormed(Common::StringView name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((name[i] & 0xFC00) == 0xD800 && i + 1 < name.size() && (name[i + 1] & 0xFC00) == 0xDC00) {
      ++i;
    } else if ((name[i] & 0xF800) == 0xD800) {
      return false;
    }
  }
  return true;
}

bool IsPlainName(Common::StringView name) {
  constexpr Common::StringView Separators(u"/\0", 2);
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(Separators) == Common::StringView::npos;
}

}  // namespace Host
