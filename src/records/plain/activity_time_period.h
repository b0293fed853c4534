#pragma once

#include <cstdint>

#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

namespace Tol {

// All three are in seconds.
struct ActivityTimePeriod {
  std::int64_t creationTime = 0;
  std::int64_t startTime = 0;
  std::int64_t finishTime = 0;
};

}  // namespace Tol

namespace Serialization {

template <>
struct ClassDescription<Tol::ActivityTimePeriod> {
  static constexpr const char* TypeName = "Tol::ActivityTimePeriod";
  static constexpr std::uint64_t Version = 1;
};

Serializer& Serialize(Serializer& serializer, const Tol::ActivityTimePeriod& period);

}  // namespace Serialization
