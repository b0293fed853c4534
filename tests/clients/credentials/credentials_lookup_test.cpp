#include "clients/credentials/credentials_lookup.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "host/components/standard_components.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/secrecy_check.h"
#include "tests/support/units.h"

namespace CredentialsManagement {
namespace {

using Runtime::ComponentId;
using testing::HasSubstr;
using enum CredentialsKind;

constexpr char16_t Share[] = u"smb://host/share";
constexpr char16_t Online[] = u"vvfs:/online";

constexpr Common::Guid SessionId = {1};
constexpr Common::Guid UserId = {2};
constexpr Common::Guid ProcessId = {3};

// Options, each ready to be followed by another.
const std::string Session = "BrowsingSession: guid(00000001-0000-0000-0000-000000000000), ";
const std::string User = "__user_profile_id: guid(00000002-0000-0000-0000-000000000000), ";
const std::string Plan = "BackupPlanID: guid(0000000a-0000-0000-0000-000000000000), ";
const std::string TempLocation = "UseTempProfileForLocation: true, ";
const std::string TempArchive = "UseTempProfileForArchive: true, ";
const std::string Token = "AccessToken: {UserName: 'ann', Password: 'hush-token'}, ";

class CredentialsLookupTest : public testing::Test {
 protected:
  std::unique_ptr<CredentialsLookup> MakeChain(const std::string& options) {
    return CreateCredentialsLookup(host_.services, Testing::MakeUnit("{" + options + "Unrelated: 1}"));
  }

  // "user:password", or "none".
  static std::string Ask(CredentialsLookup& chain, CredentialsKind kind, const char16_t* location) {
    const auto answer = chain.Lookup(QUARRIN_HERE, kind, location);
    return answer ? Common::ConvertToUtf8(answer->userName + u":" + answer->password) : "none";
  }

  std::string Ask(const std::string& options, CredentialsKind kind = Location, const char16_t* location = Share) {
    return Ask(*MakeChain(options), kind, location);
  }

  void FillProfiles(CredentialsKind kind, const char16_t* resource) {
    host_.profiles.AddTemporaryCredentials(SessionId, kind, resource, {u"session", u"hush"});
    host_.profiles.AddCredentials(UserId, kind, resource, {u"user", u"hush"});
    host_.profiles.AddCredentials(ProcessId, kind, resource, {u"process", u"hush"});
    host_.profiles.SetOperationalProfile({ProcessId, {}});
  }

  void StoreAgentConfiguration() {
    host_.postOffice.Add(
        *Testing::MakeUnit("{AgentID: 'id', Authentication: {UserName: 'hush-agent', Password: ''}}<Is: "
                           "'Msp::Agent::Dto::Configuration'>"));
  }

  Testing::SecrecyCheck secrecy_;
  Host::StandardComponents host_;
};

TEST_F(CredentialsLookupTest, FindingNothingIsNoError) {
  const auto chain = CreateCredentialsLookup(host_.services, nullptr);
  for (const CredentialsKind kind : {Location, Archive, VmFileLocation}) {
    EXPECT_EQ(Ask(*chain, kind, Share), "none");
  }
}

TEST_F(CredentialsLookupTest, TheAgentComesBeforeTheOptionsAndThoseBeforeTheProcess) {
  StoreAgentConfiguration();
  FillProfiles(Location, Online);
  EXPECT_EQ(Ask("", Location, Online), "process:hush");
  EXPECT_EQ(Ask(Token, Location, Online), "ann:hush-token");
  host_.agentCore.SetState(Host::AgentCore::State::Registered);
  EXPECT_EQ(Ask(Token, Location, Online), "hush-agent:hush-agent");
}

TEST_F(CredentialsLookupTest, TheConfigurationIsLoadedOnceAndOnlyForOnlineLocations) {
  StoreAgentConfiguration();
  host_.agentCore.SetState(Host::AgentCore::State::Registered);
  const auto chain = MakeChain(Token);

  EXPECT_EQ(Ask(*chain, Location, Share), "ann:hush-token");
  EXPECT_EQ(Ask(*chain, Archive, Online), "none");
  EXPECT_EQ(host_.postOffice.GetReportCount(), 0);
  Ask(*chain, Location, Online);
  EXPECT_EQ(Ask(*chain, Location, Online), "hush-agent:hush-agent");
  EXPECT_EQ(host_.postOffice.GetReportCount(), 1);
}

TEST_F(CredentialsLookupTest, AnAnswerWithEmptyTextsEndsTheChain) {
  FillProfiles(Location, Share);
  FillProfiles(Archive, Share);
  host_.agentCore.SetState(Host::AgentCore::State::Registered);
  EXPECT_EQ(Ask(Token, Location, Online), ":");
  EXPECT_EQ(Ask("AccessToken: {UserName: '', Password: ''}, "), ":");
  EXPECT_EQ(Ask("ArchivePassword: '', ", Archive), ":");
}

TEST_F(CredentialsLookupTest, TheOptionsChooseTheSource) {
  for (const CredentialsKind kind : {Location, Archive, VmFileLocation}) {
    FillProfiles(kind, Share);
  }
  host_.resolver.AddToken(u"stored", {u"bob", u"hush-stored"});
  const struct {
    CredentialsKind kind;
    std::string options;
    const char* expected;
  } cases[] = {
      {Location, Token + Session + TempLocation, "ann:hush-token"},
      {Location, "AccessToken: {UserName: 'stored', Password: ''}, ", "bob:hush-stored"},
      {Location, Session + TempLocation, "session:hush"},
      {Location, User, "user:hush"},
      {Location, User + Session, "session:hush"},
      {Location, Session + TempArchive, "process:hush"},
      {Archive, User + "ArchivePassword: 'hush-given', ArchiveCredentialsId: 7, ", ":hush-given"},
      {Archive, User + "ArchiveCredentialsId: 'stored', ", ":hush-stored"},
      {Archive, User + "ArchiveCredentialsId: 'without password', ", "user:hush"},
      {Archive, Session + TempArchive, "session:hush"},
      {Archive, Token + Session + TempLocation, "process:hush"},
      {VmFileLocation, Token + User, "user:hush"},
      {VmFileLocation, Token + Session + TempLocation + TempArchive, "process:hush"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Ask(each.options, each.kind), each.expected) << each.options;
  }
}

TEST_F(CredentialsLookupTest, WhatBelongsToTheTemporaryProfileIsLookedForNowhereElse) {
  FillProfiles(Location, Share);
  FillProfiles(Archive, Share);
  const std::string emptySession = "BrowsingSession: guid(00000009-0000-0000-0000-000000000000), ";
  EXPECT_EQ(Ask(emptySession + User + TempLocation, Location), "none");
  EXPECT_EQ(Ask(emptySession + User + TempArchive, Archive), "none");
  EXPECT_ERROR(0x2760008, Ask(User + TempLocation));
}

TEST_F(CredentialsLookupTest, AnArchiveIsLookedForUnderItsPlanFirst) {
  FillProfiles(Archive, Share);
  EXPECT_EQ(Ask(Plan + User, Archive), "user:hush");
  EXPECT_EQ(Ask(Plan + Session + TempArchive, Archive), "session:hush");

  const char16_t* const plan = u"plan_id:0000000A-0000-0000-0000-000000000000";
  host_.profiles.AddCredentials(UserId, Archive, plan, {u"", u"hush-plan"});
  host_.profiles.AddTemporaryCredentials(SessionId, Archive, plan, {u"", u"hush-draft"});
  EXPECT_EQ(Ask(Plan + User, Archive), ":hush-plan");
  EXPECT_EQ(Ask(Plan + Session + TempArchive, Archive), ":hush-draft");
}

TEST_F(CredentialsLookupTest, ARefusedLogonIsLoggedAndPassedOver) {
  FillProfiles(Location, Share);
  host_.resolver.Refuse(u"ann");
  EXPECT_EQ(Ask(Token + User), "user:hush");

  const auto entries = secrecy_.log.Entries();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].level, 4);
  EXPECT_EQ(entries[0].channel, "credentials_management");
  EXPECT_THAT(entries[0].text, testing::StartsWith("Error during credentials resolving for 'ann': "));
  EXPECT_THAT(entries[0].text, HasSubstr("The logon was refused."));
}

TEST_F(CredentialsLookupTest, AnOptionOfTheWrongKindIsNamedButNotShown) {
  const std::pair<std::string, std::string> options[] = {
      {"BrowsingSession", "'hush'"},
      {"__user_profile_id", "nil"},
      {"BackupPlanID", "1"},
      {"UseTempProfileForArchive", "'true'"},
      {"UseTempProfileForLocation", "1"},
      {"AccessToken", "'hush'"},
      {"AccessToken", "['hush']"},
      {"AccessToken", "{UserName: 'ann', Pasword: 'hush'}"},
      {"AccessToken", "{UserName: 'ann', Password: ['hush']}"},
      {"ArchivePassword", "['hush']"},
      {"ArchiveCredentialsId", "1"},
  };
  for (const auto& option : options) {
    const Common::Error error =
        secrecy_.ErrorThrownBy([&] { return MakeChain(option.first + ": " + option.second + ", "); });
    EXPECT_EQ(error.GetCode(), 0xFA0018) << option.first;
    EXPECT_TRUE(error.GetCause().IsFailure());
    EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), HasSubstr("'." + option.first + "'"));
  }
}

TEST_F(CredentialsLookupTest, FailuresOfTheSourcesPassThrough) {
  const auto codesOf = [&](auto operation) { return Testing::CodesOf(secrecy_.ErrorThrownBy(operation)); };
  EXPECT_EQ(codesOf([&] { Ask(Token, Location, u"vvfs://ann:hush@host/["); }), Testing::Codes{0x260002});
  EXPECT_EQ(codesOf([&] { Ask(Token, Location, u"vvfs:/x?smb://ann:hush%00@host"); }), Testing::Codes{0x260003});

  host_.agentCore.SetState(Host::AgentCore::State::Registered);
  host_.postOffice.FailReports(Testing::Failure(0x10));
  EXPECT_EQ(codesOf([&] { Ask(Token, Location, Online); }), Testing::Codes{0x10});

  host_.profiles.FailWith(Testing::Failure(0x20));
  EXPECT_EQ(codesOf([&] { Ask(User); }), (Testing::Codes{0x2760003, 0x20}));
  host_.profiles.SetOperationalProfile({ProcessId, {}});
  EXPECT_EQ(codesOf([&] { MakeChain(Token); }), (Testing::Codes{0x2760004, 0x20}));
}

TEST(CredentialsChain, EachMissingComponentGivesItsError) {
  using namespace AccessManagement;
  using Provider = Host::ComponentProvider;
  const struct {
    std::function<void(Provider&)> damage;
    Common::ErrorCode code;
    const char* named = "";
  } cases[] = {
      {[](Provider& p) { p.Remove(ComponentId::AccessManagement); }, 0xAC0002},
      {[](Provider& p) { p.RemoveCast<ProfileVault>(ComponentId::AccessManagement); }, 0x17E0019,
       "N16AccessManagement12ProfileVaultE"},
      {[](Provider& p) { p.RemoveCast<ProfileView>(ComponentId::AccessManagement); }, 0x17E0019,
       "N16AccessManagement11ProfileViewE"},
      {[](Provider& p) { p.RemoveCast<CredentialsResolverManager>(ComponentId::AccessManagement); }, 0x17E0019,
       "N16AccessManagement26CredentialsResolverManagerE"},
      {[](Provider& p) { p.Remove(ComponentId::PostOffice); }, 0x17E000B},
      {[](Provider& p) { p.Remove(ComponentId::MessageProcessor); }, 0x17E000F},
      {[](Provider& p) { p.Remove(ComponentId::ObjectRegistry); }, 0},
      {[](Provider& p) { p.Remove(ComponentId::AgentCoreClientFactory); }, 0},
  };
  for (const auto& each : cases) {
    Host::StandardComponents host;
    each.damage(host.provider);
    const Common::Error error = Testing::ErrorThrownBy([&] { return CreateCredentialsLookup(host.services, nullptr); });
    EXPECT_EQ(error.GetCode(), each.code);
    EXPECT_THAT(Common::ConvertToUtf8(error.GetMessage()), HasSubstr(each.named));
  }
}

TEST(VmFileLocation, OnlyThePathCounts) {
  for (const char16_t* const location : {u"vvfs:/vmfile", u"vvfs:/vmfile?disk=1", u"smb://host/vmfile"}) {
    EXPECT_TRUE(IsVmFileLocation(location));
  }
  for (const char16_t* const location : {u"vvfs:/vmfile/disk", u"vvfs:/VMFILE", u"vvfs:/vmfile[", u""}) {
    EXPECT_FALSE(IsVmFileLocation(location));
  }
}

}  // namespace
}  // namespace CredentialsManagement
