#include "common/uri/utils.h"

#include <algorithm>
#include <array>

#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"
#include "common/text/ascii.h"
#include "common/text/utf.h"
#include "common/uri/errors.h"
#include "common/uri/remove_password.h"

namespace Common::UriUtils {
namespace {

constexpr std::size_t EscapeLength = 3;

// A flag that counts as set in every call.
constexpr EscapeFlags KeepAlways = 0x80000000;

struct CharacterGroup {
  std::string_view characters;
  EscapeFlags flag;
};

constexpr CharacterGroup Groups[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!$'()*,-._~|", KeepAlways},
    {"/\\", KeepSlashes},
    {"?", KeepQuestionMark},
    {":", KeepColon},
    {"&", KeepAmpersand},
    {"=", KeepEquals},
    {"+", KeepPlus},
    {"@", KeepAt},
    {"%", KeepPercent},
    {";", KeepSemicolon},
};

constexpr auto FlagOfByte = [] {
  std::array<EscapeFlags, 256> flags{};
  for (const CharacterGroup& group : Groups) {
    for (const char character : group.characters) {
      flags[static_cast<unsigned char>(character)] = group.flag;
    }
  }
  return flags;
}();

// A closure rather than a function, so that the scan over a whole text is inlined.
constexpr auto IsAscii = [](char16_t unit) noexcept { return unit < 0x80; };

// Each element of `bytes` is below 256.
template <typename Char, typename Byte>
void AppendEscapedBytes(std::basic_string<Char>& output, std::basic_string_view<Byte> bytes, EscapeFlags flags) {
  const auto escapes = std::count_if(bytes.begin(), bytes.end(), [flags](Byte byte) {
    return !IsAllowedUnescaped(static_cast<unsigned char>(byte), flags);
  });
  const std::size_t start = output.size();
  output.resize(start + bytes.size() + (EscapeLength - 1) * static_cast<std::size_t>(escapes));

  Char* next = output.data() + start;
  for (const Byte element : bytes) {
    const auto byte = static_cast<unsigned char>(element);
    if (IsAllowedUnescaped(byte, flags)) {
      *next++ = static_cast<Char>(byte);
    } else {
      *next++ = '%';
      *next++ = static_cast<Char>(HexDigitToString(byte >> 4).front());
      *next++ = static_cast<Char>(HexDigitToString(byte & 0xF).front());
    }
  }
}

template <typename Char>
void AppendEscapedText(std::basic_string<Char>& output, StringView text, EscapeFlags flags) {
  text = UntilNul(text);
  // ASCII text is its own UTF-8 form.
  if (std::all_of(text.begin(), text.end(), IsAscii)) {
    AppendEscapedBytes(output, text, flags);
  } else {
    AppendEscapedBytes(output, std::string_view(ToUtf8(text)), flags);
  }
}

// The bytes may be a query with a whole URI in it. They are cut at a NUL only after the password has gone.
std::string QuoteInError(std::string_view bytes) {
  const String quoted = RemovePassword(String(bytes.begin(), bytes.end()));
  return {quoted.begin(), std::find(quoted.begin(), quoted.end(), u'\0')};
}

}  // namespace

bool IsAllowedUnescaped(unsigned char byte, EscapeFlags flags) noexcept {
  return (FlagOfByte[byte] & (flags | KeepAlways)) != 0;
}

std::string Escape(std::string_view bytes, EscapeFlags flags) {
  std::string escaped;
  AppendEscapedBytes(escaped, bytes, flags);
  return escaped;
}

String EscapeText(StringView text, EscapeFlags flags) {
  String escaped;
  AppendEscapedText(escaped, text, flags);
  return escaped;
}

void AppendEscaped(String& output, StringView text, EscapeFlags flags) {
  AppendEscapedText(output, text, flags);
}

void AppendEscaped(std::string& output, StringView text, EscapeFlags flags) {
  AppendEscapedText(output, text, flags);
}

std::string Unescape(std::string bytes) {
  // In place: the writing position never overtakes the reading one.
  std::size_t length = 0;
  for (std::size_t i = 0; i < bytes.size(); ++length) {
    if (bytes[i] == '%' && i + EscapeLength <= bytes.size()) {
      const unsigned high = StringToHexDigit(bytes[i + 1]);
      bytes[length] = static_cast<char>(high * 16 + StringToHexDigit(bytes[i + 2]));
      i += EscapeLength;
    } else {
      bytes[length] = bytes[i++];
    }
  }
  bytes.resize(length);
  return bytes;
}

String UnescapeText(StringView text) {
  if (text.find(u'%') == StringView::npos) {
    return String(UntilNul(text));
  }
  return ToString(Unescape(ToUtf8(text)));
}

String UnescapeText(std::string_view bytes) {
  return bytes.find('%') == std::string_view::npos ? ToString(bytes) : ToString(Unescape(std::string(bytes)));
}

String ToString(std::string_view bytes) {
  String text;
  if (bytes.find('\0') != std::string_view::npos || !ConvertUtf8ToUtf16(text, bytes.data(), bytes.size())) {
    ThrowInvalidEncoding(bytes, QUARRIN_HERE);
  }
  return text;
}

void ThrowInvalidEncoding(std::string_view bytes, const ErrorLocation& location) {
  throw MakeErrorWithProperty(Errors::UriInvalidEncoding, GetLocalizedText(MessageKey::UriInvalidEncoding), location,
                              "string", QuoteInError(bytes));
}

std::string ToUtf8(StringView text) {
  return ConvertToUtf8(text);
}

void RefuseNul(StringView text) {
  if (text.find(u'\0') != StringView::npos) {
    // The quote ends at the NUL, but the password may reach beyond it.
    throw MakeErrorWithProperty(Errors::UriInvalidEncoding, GetLocalizedText(MessageKey::UriInvalidEncoding),
                                QUARRIN_HERE, "string", ToUtf8(RemovePassword(text)));
  }
}

std::string_view HexDigitToString(unsigned value) noexcept {
  // Lower case: stored item keys hold these digits and are compared exactly.
  constexpr std::string_view Digits = "0123456789abcdef";
  if (value >= Digits.size()) {
    QUARRIN_ASSERT_FAILED("false");
    value = 0;
  }
  return {&Digits[value], 1};
}

unsigned StringToHexDigit(char character) {
  if (!IsHexDigit(character)) {
    const char16_t symbol = static_cast<unsigned char>(character);
    throw MakeErrorWithProperty(Errors::UriInvalidEscape, GetLocalizedText(MessageKey::UriInvalidEscape), QUARRIN_HERE,
                                "symbol", StringView(&symbol, 1));
  }
  return HexDigitValue(character);
}

}  // namespace Common::UriUtils
