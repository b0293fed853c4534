#pragma once

#include <cstdint>

#include "common/optional.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

namespace Core {

// On whose behalf the host acts.
struct User {
  Common::String uid;
  Common::String name;
  Optional<bool> hasAdminPrivileges;
  Common::Guid profileId;
};

}  // namespace Core

namespace Serialization {

template <>
struct ClassDescription<Core::User> {
  static constexpr const char* TypeName = "Core::User";
  static constexpr std::uint64_t Version = 3;
};

Serializer& Serialize(Serializer& serializer, const Core::User& user);
Serializer& Serialize(Serializer& serializer, const Core::Optional<bool>& value);

}  // namespace Serialization
