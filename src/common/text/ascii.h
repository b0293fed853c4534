#pragma once

// Character classes that, unlike those of <cctype>, ignore the locale and take any byte or code unit.
namespace Common {

constexpr bool IsAsciiDigit(int character) noexcept {
  return character >= '0' && character <= '9';
}

// Changes the letters A to Z only.
template <typename Char>
constexpr Char ToLowerAscii(Char character) noexcept {
  return character >= 'A' && character <= 'Z' ? static_cast<Char>(character - 'A' + 'a') : character;
}

constexpr bool IsAsciiLetter(int character) noexcept {
  const int lower = ToLowerAscii(character);
  return lower >= 'a' && lower <= 'z';
}

constexpr bool IsHexDigit(int character) noexcept {
  const int lower = ToLowerAscii(character);
  return IsAsciiDigit(character) || (lower >= 'a' && lower <= 'f');
}

// `digit` must be a digit or a letter. The letters count from 10, past "f" too.
constexpr unsigned HexDigitValue(int digit) noexcept {
  return static_cast<unsigned>(IsAsciiDigit(digit) ? digit - '0' : ToLowerAscii(digit) - 'a' + 10);
}

}  // namespace Common
