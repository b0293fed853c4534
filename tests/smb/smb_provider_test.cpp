#include <gmock/gmock.h>

#include "common/text/utf.h"
#include "host/components/standard_components.h"
#include "smb/smb_item_key.h"
#include "smb/smb_item_provider_addon.h"
#include "smb/smb_resolve_strategy.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_services.h"
#include "tests/support/items.h"
#include "tests/support/scripted_driver.h"
#include "tests/support/units.h"

// What the SMB provider does with entries and keys that the stand-in host's driver never makes. tests/system has the
// usual ones.
namespace QelFileItemProvider {
namespace {

using namespace Testing;
using Runtime::ComponentId;
using testing::Each;
using testing::ElementsAre;

class SmbProvider : public testing::Test {
 protected:
  SmbProvider() { components.drivers.Add(driver); }

  Common::Error Create() { return addon.GetProvider(components.provider, provider); }

  std::unique_ptr<Zat::Item> ResolveOne(const Common::String& path, const Common::String& workgroup,
                                        const Zat::RequestOptions& options = nullptr) {
    EXPECT_EQ(Create(), Common::Success);
    Host::Answer answer = Resolve(*provider, {MakeSmbKeyId(path, workgroup), "ozm::smb::human_path"}, options);
    EXPECT_EQ(NamesOf(answer).size(), 1U);
    return std::move(answer.items.at(0));
  }

  const Zat::RequestOptions withoutCredentials = MakeUnit("{ParentResolvingWithoutCredentialsPropertyTitle: false}");
  const std::shared_ptr<ScriptedDriver> driver = std::make_shared<ScriptedDriver>();
  Host::StandardComponents components;
  SmbFileItemProviderAddon addon{"Smb", 1, MakeSmbResolveStrategyFactory(),
                                 std::make_shared<CommonItemAttributeBuilderFactory>()};
  Zat::ItemProvider* provider = nullptr;
  ScopedDrain drain;
};

TEST_F(SmbProvider, IsNotMadeWithoutEachThingItNeedsOfTheHost) {
  const std::pair<ComponentId, Common::ErrorCode> cases[] = {
      {ComponentId::RootKeyProvider, 0xAC0002}, {ComponentId::PostOffice, 0x17E000B},
      {ComponentId::ObjectRegistry, 0x17E000E}, {ComponentId::AccessManagement, 0xAC0002},
      {ComponentId::VfsAccessor, 0xAC0002},
  };
  for (const auto& [missing, code] : cases) {
    Host::StandardComponents incomplete;
    incomplete.provider.Remove(missing);
    EXPECT_EQ(CodesOf(addon.GetProvider(incomplete.provider, provider)), Codes{code});
  }
  {
    const ScopedAsyncService none(nullptr);
    EXPECT_EQ(CodesOf(Create()), Codes{0x14B0001});
  }
  {
    const ScopedHostUnitFactory none(nullptr);
    EXPECT_EQ(CodesOf(Create()), Codes{0xFA0001});
  }
  EXPECT_EQ(provider, nullptr);
  EXPECT_EQ(Create(), Common::Success);
}

TEST_F(SmbProvider, TypesAnEntryOfAnUnknownKindAsAFile) {
  const AssertionRecorder assertions;
  driver->Add(u"smb://h/s/special", EntryKind{151});
  driver->Add(u"smb://h/s/odd", EntryKind{7});
  EXPECT_EQ(ResolveOne(u"smb://h/s/special", u"")->GetKey().itemType, "ozm::smb::dir");
  EXPECT_EQ(ResolveOne(u"smb://h/s/odd", u"")->GetKey().itemType, "ozm::smb::file");
  EXPECT_THAT(assertions.Conditions(), ElementsAre(R"(!"Unsupported type of the browsable item")"));
}

TEST_F(SmbProvider, OutsideAWorkgroupAParentIsKnownByItsNameOrIsTheMachine) {
  ScriptedEntry& share = driver->Add(u"smb://h/s", EntryKind::Share);
  EXPECT_THAT(ResolveOne(u"smb://h/s", u"")->GetParentKeys(), ElementsAre(components.rootKey.GetRootKey()));
  share.parent = std::make_shared<ScriptedEntry>(u"smb://h", EntryKind::Host);
  EXPECT_THAT(ResolveOne(u"smb://h/s", u"")->GetParentKeys(), ElementsAre(Zat::ItemKey{u"smb://h", "ozm::smb::host"}));
}

TEST_F(SmbProvider, WithoutCredentialsWorksTheParentOutFromTheLevelsOfThePath) {
  EXPECT_THAT(ResolveOne(u"vvfs:/smb?smb:/h//h/", u"W", withoutCredentials)->GetParentKeys(),
              ElementsAre(Zat::ItemKey{MakeSmbKeyId(u"vvfs:/smb?smb:/h//", u"W"), "ozm::smb::host"}));
  EXPECT_THAT(ResolveOne(u"vvfs:/smb?smb:/h/s/", u"", withoutCredentials)->GetParentKeys(),
              ElementsAre(Zat::ItemKey()));

  const AssertionRecorder assertions;
  const Common::Error error = ErrorOf(*ResolveOne(u"smb://h/s", u"W", withoutCredentials));
  EXPECT_EQ(CodesOf(error), (Codes{ScriptedDriver::Decorated, 0x14B0012}));
  EXPECT_STREQ(error.GetCause().GetLocation().function, "ResolveParent");
  EXPECT_THAT(error.GetCause().GetLocation().file, testing::EndsWith("smb_resolve_strategy.cpp"));
  EXPECT_THAT(assertions.Conditions(), ElementsAre(R"(!"Failed to tokenize URI Query!")"));
}

TEST_F(SmbProvider, AsksForCredentialsOfAnotherKindForVirtualMachineFiles) {
  using CredentialsManagement::CredentialsKind;
  components.profiles.SetOperationalProfile({.persistentId = {.data1 = 1}, .temporaryId = {}});
  for (const Common::String path : {u"vvfs:/vmfile?disk", u"vvfs:/smb"}) {
    components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::Location, path, {u"location", u""});
    components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::VmFileLocation, path, {u"machine", u""});
    ResolveOne(path, u"");
  }
  EXPECT_THAT(driver->logons, ElementsAre(Common::Credentials{u"machine", u""}, Common::Credentials{u"location", u""}));
}

TEST_F(SmbProvider, GivesTheDriverOnlyTheCredentialsOfTheKeysOwnPath) {
  using CredentialsManagement::CredentialsKind;
  components.profiles.SetOperationalProfile({.persistentId = {.data1 = 1}, .temporaryId = {}});
  components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::Location, u"smb://other/s", {u"other", u"hush"});
  components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::VmFileLocation, u"vvfs:/vmfile", {u"vm", u"hush"});
  // Names that a server chose, each of which reads as a local id that names another location.
  ScriptedEntry& share = driver->Add(u"smb://h/s", EntryKind::Share);
  for (const Common::String name : {u"smb://h/s/a=1&PATH=smb://other/s", u"smb://h/s/b=1&PATH=vvfs:/vmfile"}) {
    share.children.push_back(std::make_shared<ScriptedEntry>(name, EntryKind::Directory));
    driver->Add(name, EntryKind::Directory);
  }
  ASSERT_EQ(Create(), Common::Success);
  const Host::Answer listed = List(*provider, {MakeSmbKeyId(u"smb://h/s", u""), "ozm::smb::share"});
  ASSERT_EQ(NamesOf(listed).size(), 2U);

  driver->logons.clear();
  for (const auto& child : listed.items) {
    EXPECT_TRUE(NamesOf(List(*provider, child->GetKey())).empty());
    EXPECT_EQ(NamesOf(Resolve(*provider, child->GetKey())).size(), 1U);
  }
  EXPECT_EQ(driver->logons, std::vector<Common::Credentials>(4));
}

TEST_F(SmbProvider, AParentKeyOutsideAWorkgroupNamesItsParentWhateverItsPathHolds) {
  using CredentialsManagement::CredentialsKind;
  components.profiles.SetOperationalProfile({.persistentId = {.data1 = 1}, .temporaryId = {}});
  components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::Location, u"smb://other/s", {u"other", u"hush"});
  driver->Add(u"smb://other/s", EntryKind::Share)
      .children.push_back(std::make_shared<ScriptedEntry>(u"smb://other/s/x"));
  const auto share = std::make_shared<ScriptedEntry>(u"smb://h/s", EntryKind::Share);
  ASSERT_EQ(Create(), Common::Success);
  const AssertionRecorder assertions;
  // Ordinary names are their own ids. Names that a server chose, which as ids would name another location or put it
  // in a workgroup, are not.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"smb://h/s/d", u"smb://h/s/d"},
      {u"smb://h/s/a&b", u"smb://h/s/a&b"},
      {u"smb://h/s/x=y", u"smb://h/s/x=y"},
      {u"smb://h/s/a=1&PATH=smb://other/s",
       u"PATH=smb%3a%2f%2fh%2fs%2fa%3d1%26PATH%3dsmb%3a%2f%2fother%2fs&WORKGROUP="},
      {u"smb://h/s/b=1&WORKGROUP=W", u"PATH=smb%3a%2f%2fh%2fs%2fb%3d1%26WORKGROUP%3dW&WORKGROUP="},
  };
  for (const auto& [text, parentId] : cases) {
    const Common::String name = text;
    SCOPED_TRACE(Common::ConvertToUtf8(name));
    const Zat::ItemKey file{MakeSmbKeyId(name + u"/f", u""), "ozm::smb::file"};
    ScriptedEntry& directory = driver->Add(name, EntryKind::Directory);
    directory.parent = share;
    directory.children.push_back(std::make_shared<ScriptedEntry>(name + u"/f"));
    driver->Add(name + u"/f").parent = driver->entries.at(name);

    const Host::Answer resolved = Resolve(*provider, file);
    ASSERT_EQ(resolved.items.size(), 1U);
    EXPECT_EQ(ErrorOf(*resolved.items[0]), Common::Success);
    const Zat::ItemKey parent = resolved.items[0]->GetParentKeys().at(0);
    EXPECT_EQ(parent, (Zat::ItemKey{parentId, "ozm::smb::dir"}));

    const Host::Answer listed = List(*provider, parent);
    ASSERT_EQ(NamesOf(listed).size(), 1U);
    EXPECT_EQ(listed.items[0]->GetKey(), file);  // As when the directory is listed through its own key.
    for (const Zat::RequestOptions& options : {Zat::RequestOptions(), withoutCredentials}) {
      const Host::Answer again = Resolve(*provider, listed.items[0]->GetKey(), options);
      ASSERT_EQ(again.items.size(), 1U);
      EXPECT_EQ(ErrorOf(*again.items[0]), Common::Success);
      EXPECT_EQ(again.items[0]->GetKey(), file);
    }
    const Host::Answer resolvedParent = Resolve(*provider, parent);
    ASSERT_EQ(NamesOf(resolvedParent).size(), 1U);
    EXPECT_EQ(GetSmbKeyPath(resolvedParent.items[0]->GetKey().localId), name);
  }
  EXPECT_THAT(assertions.Conditions(), testing::IsEmpty());
  EXPECT_THAT(driver->logons, Each(Common::Credentials{}));
}

TEST_F(SmbProvider, ListsEachKeyOfARootsTypeWithTheCredentialsOfTheRoot) {
  using CredentialsManagement::CredentialsKind;
  components.profiles.SetOperationalProfile({.persistentId = {.data1 = 1}, .temporaryId = {}});
  for (const Common::String location : {u"vvfs:/smb", u"localhost", u"smb://other/s"}) {
    components.profiles.AddCredentials({.data1 = 1}, CredentialsKind::Location, location, {location, u""});
  }
  driver->Add(u"vvfs:/smb", EntryKind::Network);
  ASSERT_EQ(Create(), Common::Success);
  List(*provider, components.rootKey.GetRootKey());
  List(*provider, {MakeSmbKeyId(u"x=1&PATH=smb://other/s", u""), "ozm::network"});
  EXPECT_THAT(driver->logons,
              ElementsAre(Common::Credentials{u"vvfs:/smb", u""}, Common::Credentials{u"vvfs:/smb", u""}));
}

TEST_F(SmbProvider, NeitherResolvesNorListsAKeyWithABadValue) {
  driver->Add(u"smb://h/s", EntryKind::Share);
  ASSERT_EQ(Create(), Common::Success);
  const std::pair<Common::String, Common::ErrorCode> cases[] = {
      {MakeSmbKeyId(u"smb://h/s", u"") + u"&X=%ff", 0x260003},
      {u"X=%zz&" + MakeSmbKeyId(u"smb://h/s", u""), 0x260005},
  };
  for (const auto& [id, code] : cases) {
    for (const Host::Answer& answer :
         {Resolve(*provider, {id, "ozm::smb::share"}), List(*provider, {id, "ozm::smb::share"})}) {
      EXPECT_EQ(answer.result.GetCode(), code);
      EXPECT_TRUE(answer.items.empty());
    }
  }
  EXPECT_TRUE(driver->logons.empty());
}

}  // namespace
}  // namespace QelFileItemProvider
