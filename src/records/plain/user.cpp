#include "records/plain/user.h"

namespace Serialization {

Serializer& Serialize(Serializer& serializer, const Core::User& user) {
  serializer.WriteString("Name", user.name).WriteString("UID", user.uid);
  {
    const StructureWriteScope scope(serializer, "HasAdminPrivileges");
    Serialize(serializer, user.hasAdminPrivileges);
  }
  return serializer.WriteGuid("ProfileID", user.profileId);
}

Serializer& Serialize(Serializer& serializer, const Core::Optional<bool>& value) {
  const StructureWriteScope scope(serializer, Names::OptionalType);
  serializer.WriteBool(Names::IsNull, !value.has_value());
  if (value.has_value()) {
    serializer.WriteBool(Names::Value, *value);
  }
  return serializer;
}

}  // namespace Serialization
