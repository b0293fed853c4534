#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "clients/agent/obscurer.h"
#include "common/text/string.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

namespace {

// Any settings of the right lengths will do.
const std::unique_ptr<Serialization::Obscurer> Obscurer =
    Serialization::CreateBlowfishObscurer({"0123456789abcdef", "fuzzfuzz", u"fuzz-marker"});

}  // namespace

// A value with the trait "Obscured", as the data store holds it: the bytes as UTF-16 code units.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Fuzzing::CodeUnits(data, size);
  static_cast<void>(Obscurer->Reveal(text));
  QUARRIN_FUZZ_CHECK(Obscurer->Reveal(Obscurer->Obscure(text)) == text);

  const std::vector<std::uint8_t> bytes(data, data + size);
  const std::vector<std::uint8_t> encrypted = Obscurer->Encrypt(bytes);
  QUARRIN_FUZZ_CHECK(encrypted.size() == bytes.size() && Obscurer->Decrypt(encrypted) == bytes);
  return 0;
}
