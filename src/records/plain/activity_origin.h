#pragma once

#include <cstdint>

#include "common/system/guid.h"
#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

namespace Tol {

// What started an activity.
struct ActivityOrigin {
  Common::Guid parentProcess;
  Common::Guid parentActivity;
};

}  // namespace Tol

namespace Serialization {

template <>
struct ClassDescription<Tol::ActivityOrigin> {
  static constexpr const char* TypeName = "Tol::ActivityOrigin";
  static constexpr std::uint64_t Version = 1;
};

Serializer& Serialize(Serializer& serializer, const Tol::ActivityOrigin& origin);

}  // namespace Serialization
