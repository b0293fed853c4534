#include "common/text/integer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/text/ascii.h"
#include "common/text/string.h"

namespace Common {
namespace {

constexpr unsigned NoDigit = 36;

unsigned DigitValue(char16_t character) {
  return IsAsciiDigit(character) || IsAsciiLetter(character) ? HexDigitValue(character) : NoDigit;
}

StringView TrimBlanks(StringView text) {
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

// Takes a trailing "h", or else a leading "0x" with any number of zeros, off `digits`.
bool RemoveHexMarker(StringView& digits) {
  if (digits.ends_with(u'h') || digits.ends_with(u'H')) {
    digits.remove_suffix(1);
    return true;
  }
  const std::size_t zeros = digits.find_first_not_of(u'0');
  if (zeros != 0 && zeros != StringView::npos && (digits[zeros] == u'x' || digits[zeros] == u'X')) {
    digits.remove_prefix(zeros + 1);
    return true;
  }
  return false;
}

}  // namespace

void FormatDecimal(std::span<char16_t, DecimalBufferSize> buffer, std::uint32_t value) {
  char digits[DecimalBufferSize];
  char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  *std::copy(std::begin(digits), end, buffer.begin()) = u'\0';
}

bool ParseInteger(std::uint64_t& value, const char16_t* text, unsigned radix) {
  if (radix == 10 && ViewOf(text).empty()) {
    return false;
  }
  StringView digits = TrimBlanks(ViewOf(text));
  if (radix == 10 && RemoveHexMarker(digits)) {
    radix = 16;
  }

  constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
  value = 0;
  for (const char16_t character : digits) {
    const unsigned digit = DigitValue(character);
    if (digit >= radix || value > Largest / radix) {
      return false;
    }
    value *= radix;
    if (value > Largest - digit) {
      return false;
    }
    value += digit;
  }
  return !digits.empty();
}

}  // namespace Common
