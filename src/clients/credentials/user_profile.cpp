#include "clients/credentials/user_profile.h"

#include <array>
#include <cinttypes>
#include <cstdio>

#include "clients/credentials/errors.h"
#include "common/error/make_error.h"
#include "common/system/paths.h"

namespace AccessManagement::Facade {
namespace {

using Common::ErrorLocation;
using Common::Guid;
using Common::MessageKey;
using Common::String;

CallerIdentity MakeCallerIdentity(const ErrorLocation& caller) {
  return {Common::GetFileName(Common::GetExecutablePath()), Common::GetFileName(Common::GetModulePathWide()),
          caller.lineTag};
}

// Runs `call` with the caller's identity, and makes an error from it the cause of one with `code`.
template <typename Call>
auto CallHost(const ErrorLocation& caller, Common::ErrorCode code, MessageKey message, Call call) {
  try {
    return call(MakeCallerIdentity(caller));
  } catch (const Common::Error& error) {
    throw Common::MakeError(code, message, caller).WithCause(error);
  }
}

template <typename Call>
bool AccessCredentials(const ErrorLocation& caller, Call call) {
  return CallHost(caller, Errors::CredentialsAccessFailed, MessageKey::ProfileCredentialsAccessFailed, call);
}

template <typename Call>
auto AccessRecords(const ErrorLocation& caller, const Guid& profileId, Call call) {
  if (profileId == NoId) {
    throw Common::MakeError(Errors::ProfileIdMissing, MessageKey::ProfileIdMissing, caller);
  }
  return CallHost(caller, Errors::RecordAccessFailed, MessageKey::ProfileRecordAccessFailed, call);
}

UserContext GetUserContext(const ErrorLocation& caller, ProfileView& view) {
  try {
    return view.GetUserContext(MakeCallerIdentity(caller));
  } catch (const Common::Error& error) {
    std::array<char, sizeof "0x0123456789abcdef"> tag{};
    std::snprintf(tag.data(), tag.size(), "0x%" PRIx64, caller.lineTag);
    throw Common::MakeError(Errors::UserContextNotResolved, MessageKey::UserContextNotResolved, QUARRIN_HERE,
                            tag.data())
        .WithCause(error);
  }
}

}  // namespace

Guid UserProfile::DeriveId(const Guid& id) const {
  Guid derived = ids_.persistentId;
  if (derived == PassThroughProfileId) {
    return derived;
  }
  derived.data1 ^= id.data1;
  derived.data2 ^= id.data2;
  derived.data3 ^= id.data3;
  for (std::size_t i = 0; i < derived.data4.size(); ++i) {
    derived.data4[i] ^= id.data4[i];
  }
  return derived;
}

bool UserProfile::TryGetCredentials(const ErrorLocation& caller, CredentialsKind kind, const String& resource,
                                    Common::Credentials& credentials) const {
  const Guid temporaryId = GetTemporaryId();
  const Guid persistentId = GetPersistentId();
  return AccessCredentials(caller, [&](const CallerIdentity& identity) {
    return (temporaryId != NoId &&
            view_.FindTemporaryCredentials(identity, temporaryId, kind, resource, credentials)) ||
           (persistentId != NoId && view_.FindCredentials(identity, persistentId, kind, resource, credentials));
  });
}

ProfileRecord UserProfile::GetRecord(const ErrorLocation& caller, const String& name, const Guid& vaultId) const {
  const Guid id = GetPersistentId();
  return AccessRecords(caller, id, [&](const CallerIdentity& identity) {
    if (vaultId == NoId) {
      return id == PassThroughProfileId ? view_.GetSharedRecord(identity, name) : view_.GetRecord(identity, id, name);
    }
    ProfileRecord record;
    Common::ThrowIfFailed(vault_.ReadRecord(identity, {id, vaultId}, name, record));
    return record;
  });
}

ProfileRecord UserProfile::GetRecordByResource(const ErrorLocation& caller, const String& resource,
                                               const Guid& vaultId) const {
  const Guid id = GetPersistentId();
  return AccessRecords(caller, id, [&](const CallerIdentity& identity) {
    if (vaultId == NoId) {
      return id == PassThroughProfileId ? view_.GetSharedRecordByResource(identity, resource)
                                        : view_.GetRecordByResource(identity, id, resource);
    }
    ProfileRecord record;
    Common::ThrowIfFailed(vault_.ReadRecordByResource(identity, {id, vaultId}, resource, record));
    return record;
  });
}

void UserProfile::SetRecord(const ErrorLocation& caller, const String& name, const ProfileRecord& record,
                            const Guid& vaultId) const {
  const Guid id = GetPersistentId();
  AccessRecords(caller, id, [&](const CallerIdentity& identity) {
    if (vaultId != NoId) {
      Common::ThrowIfFailed(vault_.WriteRecord(identity, {id, vaultId}, name, record));
    } else if (id == PassThroughProfileId) {
      view_.SetSharedRecord(identity, name, record);
    } else {
      view_.SetRecord(identity, id, name, record);
    }
  });
}

TemporaryRecord UserProfile::GetTemporaryRecord(const ErrorLocation& caller, const String& name,
                                                const Guid& vaultId) const {
  const Guid id = GetTemporaryId();
  return AccessRecords(caller, id, [&](const CallerIdentity& identity) {
    if (vaultId == NoId) {
      return view_.GetTemporaryRecord(identity, id, name);
    }
    TemporaryRecord record;
    Common::ThrowIfFailed(vault_.ReadTemporaryRecord(identity, {id, vaultId}, name, record));
    return record;
  });
}

void UserProfile::SetTemporaryRecord(const ErrorLocation& caller, const String& name, const TemporaryRecord& record,
                                     const Guid& vaultId) const {
  const Guid id = GetTemporaryId();
  AccessRecords(caller, id, [&](const CallerIdentity& identity) {
    if (vaultId == NoId) {
      view_.SetTemporaryRecord(identity, id, name, record);
    } else {
      Common::ThrowIfFailed(vault_.WriteTemporaryRecord(identity, {id, vaultId}, name, record));
    }
  });
}

Common::Credentials UserProfile::GetCredentials(const ErrorLocation& caller, CredentialsKind kind,
                                                const String& resource, const Common::Credentials& fallback) const {
  Common::Credentials credentials;
  return TryGetCredentials(caller, kind, resource, credentials) ? credentials : fallback;
}

bool UserProfile::TryGetUserName(const ErrorLocation& caller, CredentialsKind kind, const String& resource,
                                 String& userName) const {
  const Guid id = GetPersistentId();
  return id != NoId && AccessCredentials(caller, [&](const CallerIdentity& identity) {
           return view_.FindUserName(identity, id, kind, resource, userName);
         });
}

OperationalUserProfile::OperationalUserProfile(const ErrorLocation& caller, const ProfileServices& services)
    : UserProfile(services, GetUserContext(caller, services.view)) {}

PersistentProfile::PersistentProfile(const ErrorLocation& caller, const Guid& persistentId, const Guid& temporaryId,
                                     const ProfileServices& services)
    : UserProfile(services, {persistentId, temporaryId}) {
  if (persistentId == NoId) {
    throw Common::MakeError(Errors::PersistentProfileIdInvalid, MessageKey::PersistentProfileIdInvalid, caller,
                            Common::GuidToString(persistentId));
  }
}

TemporaryProfile::TemporaryProfile(const ErrorLocation& caller, const Guid& temporaryId,
                                   const ProfileServices& services)
    : UserProfile(services, {NoId, temporaryId}) {
  if (temporaryId == NoId) {
    throw Common::MakeError(Errors::TemporaryProfileIdInvalid, MessageKey::TemporaryProfileIdInvalid, caller,
                            Common::GuidToString(temporaryId));
  }
}

}  // namespace AccessManagement::Facade
