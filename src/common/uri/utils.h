#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/error/location.h"
#include "common/text/string.h"

// Percent-escaping. Escapes stand for UTF-8 bytes, and a UTF-16 input ends at its first NUL. The errors are those of
// common/uri/errors.h.
namespace Common::UriUtils {

// The reserved characters that may stand unescaped, as a set of the bits below. Letters, digits and !$'()*,-._~| always
// stand as they are, and every other byte is always escaped.
using EscapeFlags = std::uint32_t;

inline constexpr EscapeFlags KeepNone = 0;
inline constexpr EscapeFlags KeepSlashes = 0x1;  // Both "/" and "\".
inline constexpr EscapeFlags KeepQuestionMark = 0x2;
inline constexpr EscapeFlags KeepColon = 0x4;
inline constexpr EscapeFlags KeepAmpersand = 0x8;
inline constexpr EscapeFlags KeepEquals = 0x10;
inline constexpr EscapeFlags KeepPlus = 0x20;
inline constexpr EscapeFlags KeepAt = 0x40;
inline constexpr EscapeFlags KeepPercent = 0x80;
inline constexpr EscapeFlags KeepSemicolon = 0x100;

[[nodiscard]] bool IsAllowedUnescaped(unsigned char byte, EscapeFlags flags) noexcept;

[[nodiscard]] std::string Escape(std::string_view bytes, EscapeFlags flags);
[[nodiscard]] String EscapeText(StringView text, EscapeFlags flags);

// Appends EscapeText(text, flags) without making it first. The escaped form is ASCII, so it suits either string.
void AppendEscaped(String& output, StringView text, EscapeFlags flags);
void AppendEscaped(std::string& output, StringView text, EscapeFlags flags);

// Decodes the escapes. A "%" among the last two bytes stands for itself, and so does "+". Throws UriInvalidEscape.
[[nodiscard]] std::string Unescape(std::string bytes);

// Throw UriInvalidEscape or UriInvalidEncoding.
[[nodiscard]] String UnescapeText(StringView text);
[[nodiscard]] String UnescapeText(std::string_view bytes);

// Throws UriInvalidEncoding for bytes that are not UTF-8, and for a NUL, which would silently cut a path short.
[[nodiscard]] String ToString(std::string_view bytes);
// Throws the error of ToString() for `bytes`, made at `location`.
[[noreturn]] void ThrowInvalidEncoding(std::string_view bytes, const ErrorLocation& location);
[[nodiscard]] std::string ToUtf8(StringView text);

// Throws UriInvalidEncoding for a text that holds a NUL, which the conversions above would take for its end.
void RefuseNul(StringView text);

// A value above 15 reports an assertion and gives "0".
[[nodiscard]] std::string_view HexDigitToString(unsigned value) noexcept;

// Throws UriInvalidEscape.
[[nodiscard]] unsigned StringToHexDigit(char character);

constexpr bool IsSlash(int character) noexcept {
  return character == '/' || character == '\\';
}

}  // namespace Common::UriUtils
