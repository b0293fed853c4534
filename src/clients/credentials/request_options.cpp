#include "clients/credentials/request_options.h"

#include "por/handle/const_unit.h"
#include "records/serialization/credentials.h"

namespace CredentialsManagement {
namespace {

template <typename T>
Core::Optional<T> Read(const Por::ConstUnit& option) {
  return option.Exists() ? Core::Optional<T>(option.GetAs<T>()) : std::nullopt;
}

Core::Optional<AccessManagement::Logon> ReadLogon(const Por::ConstUnit& option) {
  if (!option.Exists()) {
    return std::nullopt;
  }
  try {
    AccessManagement::Logon logon;
    Por::Serialization::DeserializeFromUnit(option.Get(), logon, &option.GetFactory());
    return logon;
  } catch (const Common::Error& error) {
    throw Por::MakeFailedToConvertError(option.GetPath()).WithCause(error);
  }
}

}  // namespace

RequestOptions ReadRequestOptions(const std::shared_ptr<const Por::View::Unit>& options) {
  RequestOptions result;
  if (options == nullptr) {
    return result;
  }
  const Por::ConstUnit root(options);
  result.profiles = {
      .browsingSession = Read<Common::Guid>(root["BrowsingSession"]).value_or(Common::Guid()),
      .userProfileId = Read<Common::Guid>(root["__user_profile_id"]).value_or(Common::Guid()),
      .backupPlanId = Read<Common::Guid>(root["BackupPlanID"]).value_or(Common::Guid()),
      .useTempProfileForArchive = Read<bool>(root["UseTempProfileForArchive"]).value_or(false),
      .useTempProfileForLocation = Read<bool>(root["UseTempProfileForLocation"]).value_or(false),
  };
  result.accessToken = ReadLogon(root["AccessToken"]);
  result.archivePassword = Read<Common::String>(root["ArchivePassword"]);
  if (!result.archivePassword) {
    result.archiveCredentialsId = Read<Common::String>(root["ArchiveCredentialsId"]);
  }
  return result;
}

}  // namespace CredentialsManagement
