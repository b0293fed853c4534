#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <vector>

#include "common/text/string.h"
#include "common/text/utf.h"

namespace Common {
namespace Detail {

String FillPlaceholders(StringView pattern, std::span<const String> arguments);

inline String ToArgument(StringView text) {
  return String(text);
}

inline String ToArgument(const char16_t* text) {
  return String(ViewOf(text));
}

inline String ToArgument(std::string_view text) {
  return ConvertToUtf16(text);
}

inline String ToArgument(const char* text) {
  return MakeUtf16String(text);
}

String ToArgument(std::integral auto number) {
  return WidenAscii(std::to_string(number));
}

}  // namespace Detail

// A UTF-16 text, a UTF-8 text or an integer, which is written in decimal.
template <typename T>
concept FormatArgument = requires(const T& value) {
  Detail::ToArgument(value);
};

// Replaces each "{n}" by argument n. Inserted text is not scanned again. The first placeholder that has no argument
// ends the substitution: it and all after it stay as they are.
inline String Format(StringView pattern, const std::vector<String>& arguments) {
  return Detail::FillPlaceholders(pattern, arguments);
}

// The same with the arguments given one by one. A null pattern counts as empty.
template <FormatArgument... Arguments>
String Format(const char16_t* pattern, const Arguments&... arguments) {
  return Detail::FillPlaceholders(ViewOf(pattern),
                                  std::array<String, sizeof...(Arguments)>{Detail::ToArgument(arguments)...});
}

}  // namespace Common
