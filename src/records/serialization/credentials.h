#pragma once

#include <cstdint>

#include "records/credentials.h"
#include "records/logon.h"
#include "records/serialization/unit_conversion.h"  // IWYU pragma: export

// Credentials and logons as the two strings "UserName" and "Password". Neither is obscured here: that is up to whoever
// stores the unit.
namespace Serialization {

template <>
struct ClassDescription<Common::Credentials> {
  static constexpr const char* TypeName = "Common::Credentials";
  static constexpr std::uint64_t Version = 0;
};

template <>
struct ClassDescription<AccessManagement::Logon> {
  static constexpr const char* TypeName = "AccessManagement::Logon";
  static constexpr std::uint64_t Version = 0;
};

void Serialize(Serializer& serializer, const Common::Credentials& credentials);
void Serialize(Serializer& serializer, const AccessManagement::Logon& logon);

// The error of a failed read shows nothing of the unit: its property "Unit" is empty. Credentials may then hold the
// new user name; a logon is unchanged.
void Deserialize(Deserializer& deserializer, Common::Credentials& credentials);
void Deserialize(Deserializer& deserializer, AccessManagement::Logon& logon);

}  // namespace Serialization
