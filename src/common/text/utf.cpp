#include "common/text/utf.h"

#include <algorithm>

namespace Common {
namespace {

constexpr char16_t Replacement = 0xFFFD;
constexpr char16_t HighSurrogates = 0xD800;
constexpr char16_t LowSurrogates = 0xDC00;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

// By sequence length: the marker bits of the lead byte, and the smallest value that needs so many bytes.
constexpr unsigned char LeadMarker[] = {0, 0, 0xC0, 0xE0, 0xF0};
constexpr char32_t SmallestValue[] = {0, 0, 0x80, 0x800, FirstSupplementary};

template <typename Char>
std::basic_string_view<Char> ViewOfInput(const Char* text, std::size_t count) {
  return count == UpToNul ? ViewOf(text) : UntilNul(std::basic_string_view<Char>(text, count));
}

bool IsSurrogate(char16_t unit, char16_t range) {
  return (unit & 0xFC00) == range;
}

void AppendSequence(std::string& output, char32_t value) {
  const int length = value < SmallestValue[3] ? 2 : value < SmallestValue[4] ? 3 : 4;
  int shift = 6 * (length - 1);
  output.push_back(static_cast<char>(LeadMarker[length] | value >> shift));
  for (shift -= 6; shift >= 0; shift -= 6) {
    output.push_back(static_cast<char>(0x80 | (value >> shift & 0x3F)));
  }
}

struct Sequence {
  char32_t value;
  std::size_t length;
  bool wellFormed;
};

// Reads the multi-byte sequence at the start of `bytes`.
Sequence ReadSequence(std::string_view bytes) {
  constexpr Sequence BadLead = {Replacement, 1, false};
  const auto lead = static_cast<unsigned char>(bytes.front());
  const std::size_t length = lead < LeadMarker[3] ? 2 : lead < LeadMarker[4] ? 3 : 4;
  if (lead < LeadMarker[2] || lead > 0xF7 || length > bytes.size()) {
    return BadLead;
  }
  char32_t value = lead - LeadMarker[length];
  for (const char byte : bytes.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) {
      return BadLead;
    }
    value = value << 6 | (byte & 0x3F);
  }
  if (value > LastCodePoint) {
    return {Replacement, length, false};
  }
  return {value, length, value >= SmallestValue[length]};
}

}  // namespace

bool ConvertUtf16ToUtf8(std::string& output, const char16_t* text, std::size_t count) {
  const StringView units = ViewOfInput(text, count);
  const auto ascii = std::find_if(units.begin(), units.end(), [](char16_t unit) { return unit >= 0x80; });
  output.resize(units.size());
  output.erase(std::transform(units.begin(), ascii, output.begin(), [](char16_t u) { return static_cast<char>(u); }),
               output.end());

  for (std::size_t i = output.size(); i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit < 0x80) {
      output.push_back(static_cast<char>(unit));
    } else if (IsSurrogate(unit, HighSurrogates) && i + 1 < units.size() && IsSurrogate(units[i + 1], LowSurrogates)) {
      AppendSequence(output, FirstSupplementary + ((unit & 0x3FF) << 10) + (units[++i] & 0x3FF));
    } else {
      AppendSequence(output, unit);
    }
  }
  return true;
}

bool ConvertUtf8ToUtf16(String& output, const char* text, std::size_t count) {
  std::string_view bytes = ViewOfInput(text, count);
  // No sequence gives more code units than it has bytes.
  output.resize(bytes.size());
  auto next = output.begin();
  bool wellFormed = true;
  while (!bytes.empty()) {
    if (const auto byte = static_cast<unsigned char>(bytes.front()); byte < 0x80) {
      *next++ = byte;
      bytes.remove_prefix(1);
      continue;
    }
    const Sequence sequence = ReadSequence(bytes);
    if (sequence.value < FirstSupplementary) {
      *next++ = static_cast<char16_t>(sequence.value);
    } else {
      *next++ = static_cast<char16_t>(HighSurrogates | (sequence.value - FirstSupplementary) >> 10);
      *next++ = static_cast<char16_t>(LowSurrogates | (sequence.value & 0x3FF));
    }
    wellFormed = wellFormed && sequence.wellFormed;
    bytes.remove_prefix(sequence.length);
  }
  output.erase(next, output.end());
  return wellFormed;
}

std::string ConvertToUtf8(StringView text) {
  std::string result;
  ConvertUtf16ToUtf8(result, text.data(), text.size());
  return result;
}

String ConvertToUtf16(std::string_view text) {
  String result;
  ConvertUtf8ToUtf16(result, text.data(), text.size());
  return result;
}

std::string MakeUtf8String(const char16_t* text) {
  return ConvertToUtf8(ViewOf(text));
}

String MakeUtf16String(const char* text) {
  return ConvertToUtf16(ViewOf(text));
}

String WidenAscii(std::string_view text) {
  const std::string_view bytes = UntilNul(text);
  String result(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), result.begin(), [](unsigned char byte) { return byte; });
  return result;
}

String WidenAscii(const char* text) {
  return WidenAscii(ViewOf(text));
}

}  // namespace Common
