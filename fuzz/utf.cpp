#include "common/text/utf.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/text/string.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

// The bytes as UTF-8, and as UTF-16 code units.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = Fuzzing::Bytes(data, size);

  Common::String wide;
  const bool wellFormed = Common::ConvertUtf8ToUtf16(wide, bytes.data(), bytes.size());
  const std::string narrow = Common::ConvertToUtf8(wide);
  // An overlong NUL keeps its value, and the way back ends there.
  QUARRIN_FUZZ_CHECK(Common::ConvertToUtf16(narrow) == Common::UntilNul(Common::StringView(wide)));
  // Encoded surrogates are well-formed, but a pair of them comes back as one four-byte sequence.
  if (wellFormed && Common::UntilNul(bytes).find('\xED') == std::string_view::npos) {
    QUARRIN_FUZZ_CHECK(narrow == Common::UntilNul(bytes));
  }

  const Common::String units = Fuzzing::CodeUnits(data, size);
  Common::String back;
  QUARRIN_FUZZ_CHECK(Common::ConvertUtf8ToUtf16(back, Common::ConvertToUtf8(units).c_str()));
  QUARRIN_FUZZ_CHECK(back == Common::UntilNul(Common::StringView(units)));
  return 0;
}
