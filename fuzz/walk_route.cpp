#include <cstddef>
#include <cstdint>
#include <span>

#include "common/error/error.h"
#include "fuzz/fuzz_check.h"
#include "por/access/unit_printer.h"
#include "por/build/blob_walking_route.h"
#include "por/memory/in_memory_unit_factory.h"
#include "por/model/unit.h"

// A stored unit, as the host hands it back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Por::Construction::UnitFactory& factory = *Por::GetInMemoryUnitFactory();
  Por::UnitPtr unit;
  try {
    unit = Por::Util::UnitFromBlob(std::span(data, size), factory);
  } catch (const Common::Error&) {
    return 0;
  }
  if (unit == nullptr) {
    return 0;
  }
  // Errors and logs show foreign units too.
  static_cast<void>(Por::Util::UnitToString(*unit));

  Por::Blob bytes;
  Por::Util::UnitToBlob(*unit, bytes);
  const Por::UnitPtr again = Por::Util::UnitFromBlob(bytes, factory);
  QUARRIN_FUZZ_CHECK(again != nullptr);
  // The same entries come back, though traits of one name may come in another order, as their values are not totally
  // ordered; and a copy of a NaN equals no other unit.
  Por::Blob second;
  Por::Util::UnitToBlob(*again, second);
  QUARRIN_FUZZ_CHECK(second.size() == bytes.size());
  return 0;
}
