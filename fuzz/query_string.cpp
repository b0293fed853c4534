#include "common/uri/query_string.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/error/error.h"
#include "common/text/utf.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

// The bytes as UTF-8: the local id of an item, as the host hands it back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Fuzzing::Utf8Text(data, size);
  Common::QueryMap pairs;
  try {
    Common::ParseQueryString(text, pairs);
  } catch (const Common::Error&) {
    return 0;
  }
  for (const auto& [key, value] : pairs) {
    QUARRIN_FUZZ_CHECK(Common::FindQueryValue(text, key) == value);
  }

  Common::QueryMap again;
  Common::ParseQueryString(Common::BuildQueryString(pairs), again);
  QUARRIN_FUZZ_CHECK(again == pairs);

  Common::QueryMap lower;
  Common::ParseQueryString(text, lower, Common::LowerCaseQueryKeys);
  QUARRIN_FUZZ_CHECK(lower.size() <= pairs.size());
  return 0;
}
