#include "host/components/credentials_resolver.h"

#include "host/components/errors.h"

namespace Host {

void CredentialsResolver::AddToken(const Common::String& token, const Common::Credentials& credentials) {
  const std::lock_guard lock(mutex_);
  entries_.insert_or_assign(token, credentials);
}

void CredentialsResolver::Refuse(const Common::String& userName) {
  const std::lock_guard lock(mutex_);
  entries_.insert_or_assign(userName, std::nullopt);
}

Common::Error CredentialsResolver::Resolve(const AccessManagement::Logon& logon,
                                           Common::Credentials& credentials) const {
  const std::lock_guard lock(mutex_);
  const auto entry = entries_.find(logon.userName);
  if (entry == entries_.end()) {
    credentials = {logon.userName, logon.password};
  } else if (entry->second) {
    credentials = *entry->second;
  } else {
    return {Errors::LogonRefused, "The logon was refused.", QUARRIN_HERE};
  }
  return Common::Success;
}

}  // namespace Host
