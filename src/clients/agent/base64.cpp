#include "clients/agent/base64.h"

namespace Serialization {
namespace {

constexpr unsigned DigitBits = 6;
constexpr unsigned DigitMask = 0x3F;
constexpr unsigned ByteBits = 8;
constexpr std::size_t GroupSize = 4;
constexpr char Padding = '=';

constexpr std::size_t PaddingAfter(std::size_t digits) {
  return (GroupSize - digits % GroupSize) % GroupSize;
}

bool IsWhiteSpace(char character) {
  return character == '\t' || character == '\n' || character == '\r' || character == ' ';
}

}  // namespace

char* Base64Encode(std::span<const std::uint8_t> bytes, char* output, std::string_view alphabet, bool pad) noexcept {
  std::size_t length = 0;
  unsigned bits = 0;
  unsigned bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << ByteBits | byte;
    for (bitCount += ByteBits; bitCount >= DigitBits; bitCount -= DigitBits) {
      output[length++] = alphabet[bits >> (bitCount - DigitBits) & DigitMask];
    }
  }
  if (bitCount != 0) {
    output[length++] = alphabet[bits << (DigitBits - bitCount) & DigitMask];
  }
  while (pad && length % GroupSize != 0) {
    output[length++] = Padding;
  }
  return output + length;
}

std::uint8_t* Base64Decode(std::string_view text, std::uint8_t* output, const Base64Table& table,
                           bool strict) noexcept {
  std::size_t digits = 0;
  std::size_t padding = 0;
  unsigned bits = 0;
  unsigned bitCount = 0;
  for (const char character : text) {
    if (IsWhiteSpace(character)) {
      continue;
    }
    if (character == Padding) {
      ++padding;
      continue;
    }
    const auto index = static_cast<unsigned char>(character);
    if (padding != 0 || index >= table.size() || table[index] == NotBase64Digit) {
      return nullptr;
    }
    ++digits;
    bits = bits << DigitBits | table[index];
    bitCount += DigitBits;
    if (bitCount >= ByteBits) {
      bitCount -= ByteBits;
      *output++ = static_cast<std::uint8_t>(bits >> bitCount);
    }
  }
  // A single digit does not fill a byte.
  const bool complete = digits % GroupSize != 1 && (!strict || padding == PaddingAfter(digits));
  return complete ? output : nullptr;
}

}  // namespace Serialization
