#pragma once

#include <cstdint>

#include "clients/credentials/credentials_kind.h"
#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/runtime/service_holder.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "records/credentials.h"

// The host's user profiles, part of Runtime::ComponentId::AccessManagement. A persistent profile lasts as long as its
// user, a temporary one for a browsing session. Use them through user_profile.h.
namespace AccessManagement {

// Stands where an id is not given.
inline constexpr Common::Guid NoId;

namespace Facade {

// Who asks: goes first in every call.
struct CallerIdentity {
  Common::String executableName;
  Common::String moduleName;
  std::uint64_t lineTag = 0;
};

// The records are the host's; the module only passes them on.
struct ProfileRecord {
  Common::String name;
  std::uint32_t kind = 0;
  Common::Guid id;
  Common::String resource;
  Common::String value;
};

struct TemporaryRecord {
  Common::String name;
  std::uint32_t kind = 0;
  Common::Guid id;
};

}  // namespace Facade

// The profile of a process. Either id may be empty.
struct UserContext {
  Common::Guid persistentId;
  Common::Guid temporaryId;
};

// One of the separate stores of records that a profile may have beside its own.
struct VaultAddress {
  Common::Guid profileId;
  Common::Guid vaultId;
};

// What a profile itself holds. Failures are thrown as Common::Error.
class ProfileView : public Common::NonCopyable {
 public:
  using Caller = Facade::CallerIdentity;
  using CredentialsKind = CredentialsManagement::CredentialsKind;

  virtual bool HasOperationalProfile() = 0;
  virtual UserContext GetUserContext(const Caller& caller) = 0;

  // These return whether there are credentials for the resource, and fill the last argument if so.
  virtual bool FindCredentials(const Caller& caller, const Common::Guid& persistentId, CredentialsKind kind,
                               const Common::String& resource, Common::Credentials& credentials) = 0;
  virtual bool FindUserName(const Caller& caller, const Common::Guid& persistentId, CredentialsKind kind,
                            const Common::String& resource, Common::String& userName) = 0;
  virtual bool FindTemporaryCredentials(const Caller& caller, const Common::Guid& temporaryId, CredentialsKind kind,
                                        const Common::String& resource, Common::Credentials& credentials) = 0;

  virtual Facade::ProfileRecord GetRecord(const Caller& caller, const Common::Guid& persistentId,
                                          const Common::String& name) = 0;
  virtual Facade::ProfileRecord GetRecordByResource(const Caller& caller, const Common::Guid& persistentId,
                                                    const Common::String& resource) = 0;
  virtual void SetRecord(const Caller& caller, const Common::Guid& persistentId, const Common::String& name,
                         const Facade::ProfileRecord& record) = 0;

  // The same for the records that all users share.
  virtual Facade::ProfileRecord GetSharedRecord(const Caller& caller, const Common::String& name) = 0;
  virtual Facade::ProfileRecord GetSharedRecordByResource(const Caller& caller, const Common::String& resource) = 0;
  virtual void SetSharedRecord(const Caller& caller, const Common::String& name,
                               const Facade::ProfileRecord& record) = 0;

  virtual Facade::TemporaryRecord GetTemporaryRecord(const Caller& caller, const Common::Guid& temporaryId,
                                                     const Common::String& name) = 0;
  virtual void SetTemporaryRecord(const Caller& caller, const Common::Guid& temporaryId, const Common::String& name,
                                  const Facade::TemporaryRecord& record) = 0;
};

// What the vaults of a profile hold. Failures are returned.
class ProfileVault : public Common::NonCopyable {
 public:
  using Caller = Facade::CallerIdentity;

  virtual Common::Error ReadRecord(const Caller& caller, const VaultAddress& vault, const Common::String& name,
                                   Facade::ProfileRecord& record) = 0;
  virtual Common::Error ReadRecordByResource(const Caller& caller, const VaultAddress& vault,
                                             const Common::String& resource, Facade::ProfileRecord& record) = 0;
  virtual Common::Error WriteRecord(const Caller& caller, const VaultAddress& vault, const Common::String& name,
                                    const Facade::ProfileRecord& record) = 0;

  virtual Common::Error ReadTemporaryRecord(const Caller& caller, const VaultAddress& vault, const Common::String& name,
                                            Facade::TemporaryRecord& record) = 0;
  virtual Common::Error WriteTemporaryRecord(const Caller& caller, const VaultAddress& vault,
                                             const Common::String& name, const Facade::TemporaryRecord& record) = 0;
};

}  // namespace AccessManagement

namespace CredentialsManagement {

struct ProfileServices {
  AccessManagement::ProfileVault& vault;
  AccessManagement::ProfileView& view;
};

// Throws as ServiceHolder::GetService does, for the vault first.
inline ProfileServices GetProfileServices(const Runtime::ServiceHolder& services) {
  return {*services.GetService<AccessManagement::ProfileVault>(Runtime::ComponentId::AccessManagement),
          *services.GetService<AccessManagement::ProfileView>(Runtime::ComponentId::AccessManagement)};
}

}  // namespace CredentialsManagement
