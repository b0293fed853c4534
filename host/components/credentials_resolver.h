#pragma once

#include <map>
#include <mutex>

#include "clients/credentials/credentials_resolver.h"
#include "common/optional.h"

namespace Host {

// Takes a logon, the empty one included, for the credentials themselves, unless its user name has been entered here.
// Any thread may call it.
class CredentialsResolver final : public AccessManagement::CredentialsResolverManager {
 public:
  // A logon with the user name `token` stands for `credentials`.
  void AddToken(const Common::String& token, const Common::Credentials& credentials);

  // A logon with this user name fails with Errors::LogonRefused.
  void Refuse(const Common::String& userName);

  Common::Error Resolve(const AccessManagement::Logon& logon, Common::Credentials& credentials) const override;

 private:
  mutable std::mutex mutex_;
  std::map<Common::String, Core::Optional<Common::Credentials>> entries_;  // Guarded by mutex_. Empty when refused.
};

}  // namespace Host
