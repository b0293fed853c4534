#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/error/error.h"
#include "fuzz/fuzz_check.h"
#include "por/build/blob_walking_route.h"
#include "por/match/unit_match.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/model/unit.h"
#include "por/modify/merge.h"

// Two units in their byte form: the first byte says how many of the following bytes are the first unit. A stored
// object and a query pattern, or a stored object and a diff, both from outside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const std::size_t split = std::min<std::size_t>(data[0], bytes.size());
  Por::Construction::UnitFactory& factory = *Por::GetInMemoryUnitFactory();
  Por::UnitPtr first;
  Por::UnitPtr second;
  try {
    first = Por::Util::UnitFromBlob(bytes.first(split), factory);
    second = Por::Util::UnitFromBlob(bytes.subspan(split), factory);
  } catch (const Common::Error&) {
    return 0;
  }
  if (first == nullptr || second == nullptr) {
    return 0;
  }
  Por::Blob firstBefore;
  Por::Blob secondBefore;
  Por::Util::UnitToBlob(*first, firstBefore);
  Por::Util::UnitToBlob(*second, secondBefore);

  try {
    static_cast<void>(Por::MatchUnit(*first, *second));
  } catch (const Common::Error&) {
  }
  Por::UnitPtr merged;
  try {
    merged = Por::Util::Merge(*first, *second, factory);
  } catch (const Common::Error&) {
  }
  // A merged object is stored, so it must read back.
  if (merged != nullptr) {
    Por::Blob stored;
    Por::Util::UnitToBlob(*merged, stored);
    try {
      QUARRIN_FUZZ_CHECK(Por::Util::UnitFromBlob(stored, factory) != nullptr);
    } catch (const Common::Error&) {
      QUARRIN_FUZZ_CHECK(!"A merged unit does not read back");
    }
  }
  // Also diffs without the marker that a whole diff must carry, as the parts of a diff are.
  try {
    static_cast<void>(Por::Util::InternalMerge(*first, *second, factory, /*requirePacked=*/false, /*withTraits=*/true));
  } catch (const Common::Error&) {
  }

  // Neither writes what it reads.
  Por::Blob firstAfter;
  Por::Blob secondAfter;
  Por::Util::UnitToBlob(*first, firstAfter);
  Por::Util::UnitToBlob(*second, secondAfter);
  QUARRIN_FUZZ_CHECK(firstAfter == firstBefore && secondAfter == secondBefore);
  return 0;
}
