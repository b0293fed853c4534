#include <gmock/gmock.h>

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

}  // namespace
}  // namespace QelFileItemProvider
