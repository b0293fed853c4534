#include "clients/credentials/user_profile.h"

#include <functional>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "host/components/errors.h"
#include "host/components/standard_components.h"
#include "tests/support/async_fixtures.h"

namespace AccessManagement::Facade {
namespace {

using Common::Credentials;
using Common::Guid;
using Testing::Codes;
using Testing::CodesOf;
using Testing::ErrorThrownBy;

constexpr auto Kind = CredentialsManagement::CredentialsKind::Location;
constexpr Common::ErrorLocation Caller = {0xABC0000000000DEF, "caller.cpp", "Caller", 7};
constexpr Guid User = {1};
constexpr Guid Session = {2};
constexpr Guid Vault = {3};

class UserProfileTest : public testing::Test {
 protected:
  // One call of each operation that reaches records: first the three that need the persistent id.
  static std::vector<std::function<void()>> RecordOperations(const UserProfile& profile, const Guid& vault) {
    return {[&] { profile.GetRecord(Caller, u"name", vault); },
            [&] { profile.GetRecordByResource(Caller, u"resource", vault); },
            [&] { profile.SetRecord(Caller, u"name", {}, vault); },
            [&] { profile.GetTemporaryRecord(Caller, u"name", vault); },
            [&] { profile.SetTemporaryRecord(Caller, u"name", {}, vault); }};
  }

  Host::StandardComponents host_;
  Host::ProfileStore& store_ = host_.profiles;
  const CredentialsManagement::ProfileServices services_ = CredentialsManagement::GetProfileServices(host_.services);
  const PersistentProfile profile_{Caller, User, Session, services_};
};

TEST_F(UserProfileTest, TemporaryCredentialsComeBeforePersistentOnesAndThoseBeforeTheFallback) {
  const auto userFor = [&](const UserProfile& profile) {
    return profile.GetCredentials(Caller, Kind, u"share", {u"fallback", u""}).userName;
  };
  EXPECT_EQ(userFor(profile_), u"fallback");
  store_.AddCredentials(User, Kind, u"share", {u"persistent", u""});
  EXPECT_EQ(userFor(profile_), u"persistent");
  EXPECT_EQ(userFor(TemporaryProfile(Caller, Session, services_)), u"fallback");
  store_.AddTemporaryCredentials(Session, Kind, u"share", {u"temporary", u""});
  EXPECT_EQ(userFor(profile_), u"temporary");

  Common::String userName;
  EXPECT_TRUE(profile_.TryGetUserName(Caller, Kind, u"share", userName));
  EXPECT_EQ(userName, u"persistent");
  EXPECT_FALSE(profile_.TryGetUserName(Caller, Kind, u"other", userName));
}

TEST_F(UserProfileTest, TellsTheHostWhoAsks) {
  profile_.GetCredentials(Caller, Kind, u"share", {});
  const CallerIdentity identity = store_.GetLastCaller();
  EXPECT_EQ(identity.executableName, u"clients_tests");
  EXPECT_EQ(identity.moduleName, u"clients_tests");
  EXPECT_EQ(identity.lineTag, Caller.lineTag);
}

TEST_F(UserProfileTest, RecordsGoToTheProfileTheSharedOneOrAVault) {
  const PersistentProfile shared(Caller, PassThroughProfileId, NoId, services_);
  const struct {
    const UserProfile& profile;
    Guid vault;
    std::uint32_t mark;
  } places[] = {{profile_, NoId, 1}, {profile_, Vault, 2}, {shared, NoId, 3}, {shared, Vault, 4}};

  for (const auto& place : places) {
    place.profile.SetRecord(Caller, u"name", {u"", place.mark, {}, u"resource", u""}, place.vault);
  }
  for (const auto& place : places) {
    EXPECT_EQ(place.profile.GetRecord(Caller, u"name", place.vault).kind, place.mark);
    EXPECT_EQ(place.profile.GetRecordByResource(Caller, u"resource", place.vault).kind, place.mark);
  }
  ProfileRecord inVault;
  EXPECT_EQ(store_.ReadRecord({}, {User, Vault}, u"name", inVault), Common::Success);
  EXPECT_EQ(inVault.kind, 2);
  EXPECT_EQ(store_.GetRecord({}, User, u"name").kind, 1);
  EXPECT_EQ(store_.GetSharedRecord({}, u"name").kind, 3);
}

TEST_F(UserProfileTest, TemporaryRecordsGoByTheTemporaryId) {
  profile_.SetTemporaryRecord(Caller, u"name", {u"", 1, {}}, NoId);
  profile_.SetTemporaryRecord(Caller, u"name", {u"", 2, {}}, Vault);

  const TemporaryProfile session(Caller, Session, services_);
  EXPECT_EQ(session.GetTemporaryRecord(Caller, u"name", NoId).kind, 1);
  EXPECT_EQ(session.GetTemporaryRecord(Caller, u"name", Vault).kind, 2);
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { return session.GetTemporaryRecord(Caller, u"other", Vault); })),
            (Codes{0x2760002, Host::Errors::RecordNotFound}));
}

TEST_F(UserProfileTest, AHostFailureIsTheCauseOfAnErrorAtTheCaller) {
  store_.FailWith(Testing::Failure(0x10));
  const auto expectWrapped = [](Common::ErrorCode code, const std::function<void()>& operation) {
    const Common::Error error = ErrorThrownBy(operation);
    EXPECT_EQ(CodesOf(error), (Codes{code, 0x10}));
    EXPECT_EQ(error.GetLocation().lineTag, Caller.lineTag);
  };
  for (const Guid& vault : {NoId, Vault}) {
    for (const auto& operation : RecordOperations(profile_, vault)) {
      expectWrapped(0x2760002, operation);
    }
  }
  Common::String userName;
  expectWrapped(0x2760003, [&] { profile_.GetCredentials(Caller, Kind, u"share", {}); });
  expectWrapped(0x2760003, [&] { profile_.TryGetUserName(Caller, Kind, u"share", userName); });

  const Common::Error error = ErrorThrownBy([&] { OperationalUserProfile(Caller, services_); });
  EXPECT_EQ(CodesOf(error), (Codes{0x2760004, 0x10}));
  EXPECT_STREQ(error.GetLocation().function, "GetUserContext");
  EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), testing::HasSubstr("0xabc0000000000def"));
}

TEST_F(UserProfileTest, TheHostIsNotAskedWithoutTheIdThatIsNeeded) {
  store_.SetOperationalProfile({});
  const OperationalUserProfile anonymous(Caller, services_);
  store_.FailWith(Testing::Failure(0x10));

  Credentials credentials;
  EXPECT_FALSE(anonymous.TryGetCredentials(Caller, Kind, u"share", credentials));
  EXPECT_FALSE(anonymous.TryGetUserName(Caller, Kind, u"share", credentials.userName));

  const TemporaryProfile onlyTemporary(Caller, Session, services_);
  const PersistentProfile onlyPersistent(Caller, User, NoId, services_);
  for (std::size_t i = 0; i < 5; ++i) {
    const UserProfile& profile = i < 3 ? static_cast<const UserProfile&>(onlyTemporary) : onlyPersistent;
    EXPECT_EQ(CodesOf(ErrorThrownBy(RecordOperations(profile, NoId)[i])), Codes{0x2760007}) << i;
  }
  EXPECT_ERROR(0x2760006, PersistentProfile(Caller, NoId, Session, services_));
  EXPECT_ERROR(0x2760008, TemporaryProfile(Caller, NoId, services_));
}

TEST_F(UserProfileTest, DerivesAnIdByXorUnlessItIsTheWellKnownProfile) {
  const Guid id = Common::MakeGuid("FF0000FF-00FF-FF00-FF00-0000000000FF");
  const auto derivedBy = [&](const char* profileId) {
    return Common::GuidToString(PersistentProfile(Caller, Common::MakeGuid(profileId), NoId, services_).DeriveId(id));
  };
  EXPECT_EQ(derivedBy("11111111-2222-3333-4444-555555555555"), "EE1111EE-22DD-CC33-BB44-5555555555AA");
  EXPECT_EQ(derivedBy("23002D64-E4A6-493D-AA18-BEC82B304E98"), "23002D64-E4A6-493D-AA18-BEC82B304E98");
}

}  // namespace
}  // namespace AccessManagement::Facade
