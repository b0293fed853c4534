/*
 * Checks the Base64 encoder and decoder against each other on arbitrary bytes. The input is
 * decoded as text in both modes, then encoded as bytes, with and without padding, and decoded
 * again. Both helpers let the codec write into a buffer sized for the worst case and cut it to the
 * end pointer that comes back.
 */
#include "clients/agent/base64.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr Serialization::Base64Table Table = Serialization::MakeBase64Table(Serialization::StandardBase64Alphabet);

// Null for a text that is not Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text, bool strict) {
  std::vector<std::uint8_t> bytes(Serialization::MaxBase64DecodedSize(text.size()));
  const std::uint8_t* const end = Serialization::Base64Decode(text, bytes.data(), Table, strict);
  if (end == nullptr) {
    return std::nullopt;
  }
  // Checked before the cast: an end before the start would become a huge size, and one past the
  // buffer would make resize append zeros.
  QUARRIN_FUZZ_CHECK(end >= bytes.data() && end <= bytes.data() + bytes.size());
  bytes.resize(static_cast<std::size_t>(end - bytes.data()));
  return bytes;
}

std::string Encode(std::span<const std::uint8_t> bytes, bool pad) {
  std::string text(Serialization::MaxBase64EncodedSize(bytes.size()), '\0');
  const char* const end = Serialization::Base64Encode(bytes, text.data(), Serialization::StandardBase64Alphabet, pad);
  QUARRIN_FUZZ_CHECK(end >= text.data() && end <= text.data() + text.size());
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

}  // namespace

// The bytes both as a text to decode and as bytes to encode.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Fuzzing::Bytes(data, size);
  const std::optional<std::vector<std::uint8_t>> strict = Decode(text, true);
  const std::optional<std::vector<std::uint8_t>> lenient = Decode(text, false);
  // Lenient mode may take texts that strict mode refuses, but must agree on the rest.
  QUARRIN_FUZZ_CHECK(!strict || lenient == strict);

  const std::span<const std::uint8_t> bytes(data, size);
  QUARRIN_FUZZ_CHECK(Decode(Encode(bytes, true), true) == std::vector(bytes.begin(), bytes.end()));
  QUARRIN_FUZZ_CHECK(Decode(Encode(bytes, false), false) == std::vector(bytes.begin(), bytes.end()));
  return 0;
}
