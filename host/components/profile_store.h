#pragma once

#include <map>
#include <mutex>
#include <tuple>

#include "clients/credentials/profile_services.h"
#include "common/optional.h"

namespace Host {

// User profiles in memory. Every id names a profile, which is empty until something is put into it; reading a record
// that is not there fails with Errors::RecordNotFound. Any thread may call it.
class ProfileStore final : public AccessManagement::ProfileView, public AccessManagement::ProfileVault {
 public:
  using Caller = AccessManagement::Facade::CallerIdentity;
  using Record = AccessManagement::Facade::ProfileRecord;
  using TemporaryRecord = AccessManagement::Facade::TemporaryRecord;
  using VaultAddress = AccessManagement::VaultAddress;
  using Guid = Common::Guid;
  using String = Common::String;

  void AddCredentials(const Guid& persistentId, CredentialsKind kind, const String& resource,
                      const Common::Credentials& credentials);
  void AddTemporaryCredentials(const Guid& temporaryId, CredentialsKind kind, const String& resource,
                               const Common::Credentials& credentials);

  // Until this is called, the process has no profile.
  void SetOperationalProfile(const AccessManagement::UserContext& context);

  // Makes every call that takes a caller fail with `failure`, until that is success again.
  void FailWith(Common::Error failure);

  Caller GetLastCaller() const;

  bool HasOperationalProfile() override;
  AccessManagement::UserContext GetUserContext(const Caller& caller) override;
  bool FindCredentials(const Caller& caller, const Guid& persistentId, CredentialsKind kind, const String& resource,
                       Common::Credentials& credentials) override;
  bool FindUserName(const Caller& caller, const Guid& persistentId, CredentialsKind kind, const String& resource,
                    String& userName) override;
  bool FindTemporaryCredentials(const Caller& caller, const Guid& temporaryId, CredentialsKind kind,
                                const String& resource, Common::Credentials& credentials) override;
  Record GetRecord(const Caller& caller, const Guid& persistentId, const String& name) override;
  Record GetRecordByResource(const Caller& caller, const Guid& persistentId, const String& resource) override;
  void SetRecord(const Caller& caller, const Guid& persistentId, const String& name, const Record& record) override;
  Record GetSharedRecord(const Caller& caller, const String& name) override;
  Record GetSharedRecordByResource(const Caller& caller, const String& resource) override;
  void SetSharedRecord(const Caller& caller, const String& name, const Record& record) override;
  TemporaryRecord GetTemporaryRecord(const Caller& caller, const Guid& temporaryId, const String& name) override;
  void SetTemporaryRecord(const Caller& caller, const Guid& temporaryId, const String& name,
                          const TemporaryRecord& record) override;

  Common::Error ReadRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                           Record& record) override;
  Common::Error ReadRecordByResource(const Caller& caller, const VaultAddress& vault, const String& resource,
                                     Record& record) override;
  Common::Error WriteRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                            const Record& record) override;
  Common::Error ReadTemporaryRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                    TemporaryRecord& record) override;
  Common::Error WriteTemporaryRecord(const Caller& caller, const VaultAddress& vault, const String& name,
                                     const TemporaryRecord& record) override;

 private:
  using CredentialsTable = std::map<std::tuple<Guid, CredentialsKind, String>, Common::Credentials>;

  // By profile id and vault id, then by name. A profile's own records have the empty vault id, and the shared ones the
  // empty profile id as well.
  template <typename Value>
  using RecordTable = std::map<std::pair<Guid, Guid>, std::map<String, Value>>;

  // Starts a call: takes the lock, notes the caller and throws the failure that has been asked for.
  std::unique_lock<std::mutex> Admit(const Caller& caller);

  Record Get(const Caller& caller, const VaultAddress& vault, const String& name);
  Record GetByResource(const Caller& caller, const VaultAddress& vault, const String& resource);
  void Set(const Caller& caller, const VaultAddress& vault, const String& name, const Record& record);
  TemporaryRecord GetTemporary(const Caller& caller, const VaultAddress& vault, const String& name);
  void SetTemporary(const Caller& caller, const VaultAddress& vault, const String& name, const TemporaryRecord& record);

  mutable std::mutex mutex_;  // Guards the members below.
  CredentialsTable credentials_;
  CredentialsTable temporaryCredentials_;
  RecordTable<Record> records_;
  RecordTable<TemporaryRecord> temporaryRecords_;
  Core::Optional<AccessManagement::UserContext> operationalProfile_;
  Common::Error failure_;
  Caller lastCaller_;
};

}  // namespace Host
