#include "items/item_provider_addon.h"

#include <array>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "host/components/component_provider.h"
#include "items/one_item_provider.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/at_once.h"

namespace Vorel::Zat {
namespace {

using Testing::Codes;

struct SampleAddon final : ItemProviderAddOnBase {
  std::unique_ptr<ItemProvider> CreateItemProvider(Runtime::ComponentProvider& /*components*/) override {
    ++created;
    beforeCreating();
    return std::make_unique<Qel::OneItemProvider>(nullptr, nullptr);
  }

  std::function<void()> beforeCreating = [] {};
  std::atomic<int> created = 0;
};

TEST(ItemProviderAddon, KeepsItsProviderUntilItIsReleased) {
  Host::ComponentProvider components;
  SampleAddon addon;
  ItemProvider* first = nullptr;
  ItemProvider* second = nullptr;
  EXPECT_EQ(addon.GetProvider(components, first), Common::Success);
  EXPECT_EQ(addon.GetProvider(components, second), Common::Success);
  EXPECT_EQ(first, second);
  EXPECT_EQ(addon.created, 1);

  addon.ReleaseItemProvider();
  EXPECT_EQ(addon.GetProvider(components, second), Common::Success);
  EXPECT_EQ(addon.created, 2);
}

TEST(ItemProviderAddon, MakesOneProviderForThreadsThatAskFirstAtOnce) {
  Host::ComponentProvider components;
  SampleAddon addon;
  // A slow creation, so that the others ask while it runs.
  addon.beforeCreating = [] {
    for (int i = 0; i < 10'000; ++i) {
      std::this_thread::yield();
    }
  };
  std::array<ItemProvider*, 8> providers{};
  Testing::CallAtOnce(providers.size(),
                      [&](std::size_t i) { EXPECT_EQ(addon.GetProvider(components, providers[i]), Common::Success); });
  EXPECT_EQ(addon.created, 1);
  for (ItemProvider* const provider : providers) {
    EXPECT_EQ(provider, providers.front());
  }
}

TEST(ItemProviderAddon, ReturnsWhatTheCreationThrowsAndTriesAgain) {
  Host::ComponentProvider components;
  SampleAddon addon;
  ItemProvider* provider = nullptr;

  addon.beforeCreating = [] { throw Testing::Failure(7); };
  EXPECT_EQ(Testing::CodesOf(addon.GetProvider(components, provider)), Codes{7});
  addon.beforeCreating = [] { throw std::bad_alloc(); };
  EXPECT_EQ(Testing::CodesOf(addon.GetProvider(components, provider)), (Codes{0x40006, 0x14B0001}));
  addon.beforeCreating = [] { throw std::runtime_error("broken"); };
  const Common::Error error = addon.GetProvider(components, provider);
  EXPECT_EQ(Testing::CodesOf(error), Codes{0x14B0001});
  EXPECT_EQ(error.GetMessage(), u"broken");
  EXPECT_STREQ(error.GetLocation().function, "GetProvider");
  EXPECT_EQ(provider, nullptr);
}

}  // namespace
}  // namespace Vorel::Zat
