#include "records/serialization/credentials.h"

#include <utility>

#include "common/error/make_error.h"

namespace Serialization {
namespace {

constexpr char UserName[] = "UserName";
constexpr char Password[] = "Password";

// The property in which a deserializer shows the unit that it could not read.
constexpr char UnitDump[] = "Unit";

}  // namespace

void Serialize(Serializer& serializer, const Common::Credentials& credentials) {
  serializer.WriteString(UserName, credentials.userName).WriteString(Password, credentials.password);
}

void Serialize(Serializer& serializer, const AccessManagement::Logon& logon) {
  Serialize(serializer, Common::Credentials{logon.userName, logon.password});
}

void Deserialize(Deserializer& deserializer, Common::Credentials& credentials) {
  try {
    deserializer.ReadString(UserName, credentials.userName);
    deserializer.ReadString(Password, credentials.password);
  } catch (const Common::Error& error) {
    if (error.GetWideTextProperty(UnitDump) == nullptr) {
      throw;
    }
    // A unit of the wrong shape may be the bare token or password, which no printer can know for a secret.
    throw Common::MakeErrorWithProperty(
        error.GetCode(), error.GetMessage().c_str(), error.GetLocation(), UnitDump, Common::StringView())
        .WithCause(error.GetCause());
  }
}

void Deserialize(Deserializer& deserializer, AccessManagement::Logon& logon) {
  Common::Credentials credentials;
  Deserialize(deserializer, credentials);
  logon.userName = std::move(credentials.userName);
  logon.password = std::move(credentials.password);
}

}  // namespace Serialization
