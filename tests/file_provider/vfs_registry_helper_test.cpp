#include "file_provider/vfs_registry_helper.h"

#include <gtest/gtest.h>

#include "tests/support/async_fixtures.h"
#include "tests/support/scripted_driver.h"

namespace FileManagement::Addon {
namespace {

using Testing::ScriptedDriver;

TEST(VfsRegistry, AsksOtherKindsThenKindOneThenKindTwoAndFallsBackOnTheFirstOfThose) {
  enum Behaviour { Accepts, Refuses, Fails };
  struct Driver {
    std::uint32_t kind;
    Behaviour behaviour;
  };
  constexpr int None = -1;
  const struct {
    std::vector<Driver> drivers;
    int chosen;
  } cases[] = {
      {{{2, Accepts}, {1, Accepts}, {5, Accepts}, {0, Accepts}}, 2},
      {{{2, Accepts}, {1, Fails}, {1, Accepts}, {5, Refuses}}, 2},
      {{{2, Refuses}, {2, Accepts}}, 1},
      {{{1, Refuses}, {2, Refuses}, {2, Refuses}}, 1},
      {{{2, Fails}, {2, Refuses}}, None},
      {{{1, Refuses}}, None},
      {{}, None},
  };
  for (const auto& scenario : cases) {
    VfsRegistryHelper registry;
    std::vector<std::shared_ptr<ScriptedDriver>> drivers;
    for (const auto& [kind, behaviour] : scenario.drivers) {
      const auto& driver = drivers.emplace_back(std::make_shared<ScriptedDriver>());
      driver->kind = DriverKind{kind};
      driver->accepts = behaviour == Accepts;
      driver->vfsFailure = Testing::Failure(behaviour == Fails ? 7 : 0);
      registry.RegisterVfs(driver);
    }
    if (scenario.chosen == None) {
      EXPECT_ERROR(0x92001E, registry.GetVfs(u"path", {}));
    } else {
      EXPECT_EQ(registry.GetVfs(u"path", {u"ann", u"secret"}), drivers[scenario.chosen]);
      EXPECT_EQ(drivers[scenario.chosen]->logons.back(), (Common::Credentials{u"ann", u"secret"}));
    }
  }
}

TEST(VfsRegistry, NamesThePathWithoutItsPassword) {
  EXPECT_EQ(Testing::ErrorThrownBy([] { VfsRegistryHelper().GetVfs(u"smb://ann:secret@host/", {}); }).GetMessage(),
            u"No file-system driver accepts the path 'smb://ann@host/'.");
}

TEST(VfsRegistry, ThrowsTheErrorOfAMissingBrowser) {
  const auto driver = std::make_shared<ScriptedDriver>();
  driver->browserFailure = Testing::Failure(7);
  VfsRegistryHelper registry;
  registry.RegisterVfs(driver);
  EXPECT_ERROR(7, registry.GetVfsBrowser(u"path", {}));
}

}  // namespace
}  // namespace FileManagement::Addon
