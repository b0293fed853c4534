#pragma once

#include "clients/credentials/profile_services.h"

// User profiles as objects. One holds nothing but its ids and the borrowed services, and turns each operation into a
// call of the host. Errors are those of errors.h and, unless said otherwise, located at `caller`.
namespace AccessManagement::Facade {

// The persistent id of the profile that all users share.
inline constexpr Common::Guid PassThroughProfileId = Common::MakeGuid("23002D64-E4A6-493D-AA18-BEC82B304E98");

// An empty id means that the profile has no such id.
class AbstractProfile : public Common::NonCopyable {
 public:
  virtual Common::Guid GetPersistentId() const = 0;

  // This user's variant of `id`: that and the persistent id combined by XOR. The shared profile gives its own id.
  virtual Common::Guid DeriveId(const Common::Guid& id) const = 0;

  virtual Common::Guid GetTemporaryId() const = 0;
};

// A profile that the host's services keep.
class ProfileBase : public AbstractProfile {
 public:
  using ProfileServices = CredentialsManagement::ProfileServices;

 protected:
  explicit ProfileBase(const ProfileServices& services) : vault_(services.vault), view_(services.view) {}

  ProfileVault& vault_;
  ProfileView& view_;
};

class UserProfile : public ProfileBase {
 public:
  using CredentialsKind = CredentialsManagement::CredentialsKind;

  Common::Guid GetPersistentId() const override { return ids_.persistentId; }
  Common::Guid DeriveId(const Common::Guid& id) const override;
  Common::Guid GetTemporaryId() const override { return ids_.temporaryId; }

  // Looks under the temporary id, then under the persistent one. Throws CredentialsAccessFailed.
  virtual bool TryGetCredentials(const Common::ErrorLocation& caller, CredentialsKind kind,
                                 const Common::String& resource, Common::Credentials& credentials) const;

  // With an empty `vaultId`, these five reach the profile's own records. They throw RecordAccessFailed, or
  // ProfileIdMissing without the persistent id or, for the last two, the temporary one.
  virtual ProfileRecord GetRecord(const Common::ErrorLocation& caller, const Common::String& name,
                                  const Common::Guid& vaultId) const;
  virtual ProfileRecord GetRecordByResource(const Common::ErrorLocation& caller, const Common::String& resource,
                                            const Common::Guid& vaultId) const;
  virtual void SetRecord(const Common::ErrorLocation& caller, const Common::String& name, const ProfileRecord& record,
                         const Common::Guid& vaultId) const;
  virtual TemporaryRecord GetTemporaryRecord(const Common::ErrorLocation& caller, const Common::String& name,
                                             const Common::Guid& vaultId) const;
  virtual void SetTemporaryRecord(const Common::ErrorLocation& caller, const Common::String& name,
                                  const TemporaryRecord& record, const Common::Guid& vaultId) const;

  // What TryGetCredentials finds, or else `fallback`.
  virtual Common::Credentials GetCredentials(const Common::ErrorLocation& caller, CredentialsKind kind,
                                             const Common::String& resource, const Common::Credentials& fallback) const;

  // Looks under the persistent id only, and is false without one. Throws CredentialsAccessFailed.
  virtual bool TryGetUserName(const Common::ErrorLocation& caller, CredentialsKind kind, const Common::String& resource,
                              Common::String& userName) const;

 protected:
  UserProfile(const ProfileServices& services, const UserContext& ids) : ProfileBase(services), ids_(ids) {}

 private:
  const UserContext ids_;
};

// The profile of the calling process.
class OperationalUserProfile final : public UserProfile {
 public:
  // Throws UserContextNotResolved, which names the caller in its message instead of being located there.
  OperationalUserProfile(const Common::ErrorLocation& caller, const ProfileServices& services);
};

class PersistentProfile final : public UserProfile {
 public:
  // Only the temporary id may be empty; otherwise throws PersistentProfileIdInvalid.
  PersistentProfile(const Common::ErrorLocation& caller, const Common::Guid& persistentId,
                    const Common::Guid& temporaryId, const ProfileServices& services);
};

class TemporaryProfile final : public UserProfile {
 public:
  // Throws TemporaryProfileIdInvalid for an empty id.
  TemporaryProfile(const Common::ErrorLocation& caller, const Common::Guid& temporaryId,
                   const ProfileServices& services);
};

}  // namespace AccessManagement::Facade
