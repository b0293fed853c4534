#include "host/components/profile_store.h"

#include <algorithm>
#include <utility>

#include "host/components/errors.h"

namespace Host {
namespace {

using Record = ProfileStore::Record;
using TemporaryRecord = ProfileStore::TemporaryRecord;

template <typename Records>
const auto& RequireRecord(const Records& records, typename Records::const_iterator position) {
  if (position == records.end()) {
    throw Common::Error(Errors::RecordNotFound, "The profile has no such record.", QUARRIN_HERE);
  }
  return position->second;
}

template <typename Table>
bool CopyIfFound(const Table& table, const typename Table::key_type& key, Common::Credentials& credentials) {
  const auto entry = table.find(key);
  if (entry == table.end()) {
    return false;
  }
  credentials = entry->second;
  return true;
}

// The vault returns the failures that the view throws.
template <typename Call>
Common::Error ResultOf(Call call) {
  try {
    call();
  } catch (const Common::Error& error) {
    return error;
  }
  return Common::Success;
}

}  // namespace

void ProfileStore::AddCredentials(const Guid& persistentId, CredentialsKind kind, const String& resource,
                                  const Common::Credentials& credentials) {
  const std::lock_guard lock(mutex_);
  credentials_.insert_or_assign({persistentId, kind, resource}, credentials);
}

void ProfileStore::AddTemporaryCredentials(const Guid& temporaryId, CredentialsKind kind, const String& resource,
                                           const Common::Credentials& credentials) {
  const std::lock_guard lock(mutex_);
  temporaryCredentials_.insert_or_assign({temporaryId, kind, resource}, credentials);
}

void ProfileStore::SetOperationalProfile(const AccessManagement::UserContext& context) {
  const std::lock_guard lock(mutex_);
  operationalProfile_ = context;
}

void ProfileStore::FailWith(Common::Error failure) {
  const std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
}

ProfileStore::Caller ProfileStore::GetLastCaller() const {
  const std::lock_guard lock(mutex_);
  return lastCaller_;
}

bool ProfileStore::HasOperationalProfile() {
  const std::lock_guard lock(mutex_);
  return operationalProfile_.has_value();
}

AccessManagement::UserContext ProfileStore::GetUserContext(const Caller& caller) {
  const auto lock = Admit(caller);
  if (!operationalProfile_) {
    throw Common::Error(Errors::NoOperationalProfile, "The process has no user profile.", QUARRIN_HERE);
  }
  return *operationalProfile_;
}

bool ProfileStore::FindCredentials(const Caller& caller, const Guid& persistentId, CredentialsKind kind,
                                   const String& resource, Common::Credentials& credentials) {
  const auto lock = Admit(caller);
  return CopyIfFound(credentials_, {persistentId, kind, resource}, credentials);
}

bool ProfileStore::FindUserName(const Caller& caller, const Guid& persistentId, CredentialsKind kind,
                                const String& resource, String& userName) {
  Common::Credentials credentials;
  if (!FindCredentials(caller, persistentId, kind, resource, credentials)) {
    return false;
  }
  userName = std::move(credentials.userName);
  return true;
}

bool ProfileStore::FindTemporaryCredentials(const Caller& caller, const Guid& temporaryId, CredentialsKind kind,
                                            const String& resource, Common::Credentials& credentials) {
  const auto lock = Admit(caller);
  return CopyIfFound(temporaryCredentials_, {temporaryId, kind, resource}, credentials);
}

Record ProfileStore::GetRecord(const Caller& caller, const Guid& persistentId, const String& name) {
  return Get(caller, {persistentId, {}}, name);
}

Record ProfileStore::GetRecordByResource(const Caller& caller, const Guid& persistentId, const String& resource) {
  return GetByResource(caller, {persistentId, {}}, resource);
}

void ProfileStore::SetRecord(const Caller& caller, const Guid& persistentId, const String& name, const Record& record) {
  Set(caller, {persistentId, {}}, name, record);
}

Record ProfileStore::GetSharedRecord(const Caller& caller, const String& name) {
  return Get(caller, {}, name);
}

Record ProfileStore::GetSharedRecordByResource(const Caller& caller, const String& resource) {
  return GetByResource(caller, {}, resource);
}

void ProfileStore::SetSharedRecord(const Caller& caller, const String& name, const Record& record) {
  Set(caller, {}, name, record);
}

TemporaryRecord ProfileStore::GetTemporaryRecord(const Caller& caller, const Guid& temporaryId, const String& name) {
  return GetTemporary(caller, {temporaryId, {}}, name);
}

void ProfileStore::SetTemporaryRecord(const Caller& caller, const Guid& temporaryId, const String& name,
                                      const TemporaryRecord& record) {
  SetTemporary(caller, {temporaryId, {}}, name, record);
}

Common::Error ProfileStore::ReadRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                       Record& record) {
  return ResultOf([&] { record = Get(caller, vault, name); });
}

Common::Error ProfileStore::ReadRecordByResource(const Caller& caller, const VaultAddress& vault,
                                                 const String& resource, Record& record) {
  return ResultOf([&] { record = GetByResource(caller, vault, resource); });
}

Common::Error ProfileStore::WriteRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                        const Record& record) {
  return ResultOf([&] { Set(caller, vault, name, record); });
}

Common::Error ProfileStore::ReadTemporaryRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                                TemporaryRecord& record) {
  return ResultOf([&] { record = GetTemporary(caller, vault, name); });
}

Common::Error ProfileStore::WriteTemporaryRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                                 const TemporaryRecord& record) {
  return ResultOf([&] { SetTemporary(caller, vault, name, record); });
}

std::unique_lock<std::mutex> ProfileStore::Admit(const Caller& caller) {
  std::unique_lock lock(mutex_);
  lastCaller_ = caller;
  Common::ThrowIfFailed(failure_);
  return lock;
}

Record ProfileStore::Get(const Caller& caller, const VaultAddress& vault, const String& name) {
  const auto lock = Admit(caller);
  const auto& records = records_[{vault.profileId, vault.vaultId}];
  return RequireRecord(records, records.find(name));
}

Record ProfileStore::GetByResource(const Caller& caller, const VaultAddress& vault, const String& resource) {
  const auto lock = Admit(caller);
  const auto& records = records_[{vault.profileId, vault.vaultId}];
  return RequireRecord(records, std::find_if(records.begin(), records.end(),
                                             [&](const auto& entry) { return entry.second.resource == resource; }));
}

void ProfileStore::Set(const Caller& caller, const VaultAddress& vault, const String& name, const Record& record) {
  const auto lock = Admit(caller);
  records_[{vault.profileId, vault.vaultId}].insert_or_assign(name, record);
}

TemporaryRecord ProfileStore::GetTemporary(const Caller& caller, const VaultAddress& vault, const String& name) {
  const auto lock = Admit(caller);
  const auto& records = temporaryRecords_[{vault.profileId, vault.vaultId}];
  return RequireRecord(records, records.find(name));
}

void ProfileStore::SetTemporary(const Caller& caller, const VaultAddress& vault, const String& name,
                                const TemporaryRecord& record) {
  const auto lock = Admit(caller);
  temporaryRecords_[{vault.profileId, vault.vaultId}].insert_or_assign(name, record);
}

}  // namespace Host
