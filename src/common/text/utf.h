#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/string.h"

// Conversions between UTF-8 and UTF-16. Each ends at the first NUL of its input, whatever length it was given.
namespace Common {

inline constexpr std::size_t UpToNul = std::string::npos;

// Replaces `output`. Always succeeds: a lone surrogate is encoded like any other code unit.
bool ConvertUtf16ToUtf8(std::string& output, const char16_t* text, std::size_t count = UpToNul);

// Replaces `output` and tells whether the input was well-formed. A byte that starts no sequence, and a value above
// U+10FFFF, become U+FFFD; an overlong sequence keeps its value. Encoded surrogates count as well-formed.
bool ConvertUtf8ToUtf16(String& output, const char* text, std::size_t count = UpToNul);

std::string ConvertToUtf8(StringView text);
String ConvertToUtf16(std::string_view text);

// As above; null gives an empty string.
std::string MakeUtf8String(const char16_t* text);
String MakeUtf16String(const char* text);

// Makes each byte one code unit of the same value, without decoding.
String WidenAscii(std::string_view text);
String WidenAscii(const char* text);

}  // namespace Common
