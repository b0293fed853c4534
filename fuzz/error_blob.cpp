#include "common/error/error_blob.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/error/describe_error.h"
#include "common/error/error.h"
#include "fuzz/fuzz_check.h"

// An error chain as the host, or a stored unit, hands it over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> blob(data, size);
  const Common::Error error = Common::DeserializeError(blob);
  QUARRIN_FUZZ_CHECK(!Common::IsSuccessBlob(blob) || error.IsSuccess());

  // A log record holds the description, so a foreign chain must not begin a line of its own there.
  const Common::String description = Common::DescribeError(error);
  for (std::size_t line = description.find(u'\n'); line != Common::String::npos;
       line = description.find(u'\n', line + 1)) {
    QUARRIN_FUZZ_CHECK(description.compare(line, 2, u"\n|") == 0);
  }

  // What was read is written in full, so it reads back the same.
  const std::vector<std::uint8_t> bytes = Common::SerializeError(error);
  const Common::Error again = Common::DeserializeError(bytes);
  QUARRIN_FUZZ_CHECK(again.IsSuccess() == error.IsSuccess());
  QUARRIN_FUZZ_CHECK(Common::SerializeError(again) == bytes);
  return 0;
}
