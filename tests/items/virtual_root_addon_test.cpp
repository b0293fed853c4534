#include "items/virtual_root_addon.h"

#include <gtest/gtest.h>

#include "host/components/component_provider.h"
#include "host/components/root_key_provider.h"
#include "items/item_provider_addon.h"
#include "tests/support/async_services.h"
#include "tests/support/items.h"

namespace QelVirtualRootProvider {
namespace {

using namespace Testing;
using namespace Vorel::Zat;

const ItemKey Machine = {u"machine", "ozm::root", "#tag{1}"};
const ItemKey Root = {u"vvfs:/top", "top"};

struct NeverMet final : Condition, ConditionFactory {
  bool IsMet() const override { return false; }

  std::unique_ptr<Condition> CreateCondition(Runtime::ComponentProvider& /*components*/) const override {
    return std::make_unique<NeverMet>();
  }
};

class VirtualRoot : public testing::Test {
 protected:
  Common::Error Create(bool noParent,
                       std::shared_ptr<const ConditionFactory> conditions = MakeDefaultConditionFactory()) {
    addon = CreateVirtualRootAddon({.name = "Addon", .key = Root, .displayName = u"Top", .noParent = noParent},
                                   std::move(conditions));
    return Common::CastTo<ItemProviderAddOn>(*addon)->GetProvider(components, provider);
  }

  void AddRootKey() {
    components.Add<Vorel::Qel::RootKeyProviderComponent>(Runtime::ComponentId::RootKeyProvider, rootKey);
  }

  Names FindChild(const ItemKey& parent, const Common::String& name) {
    return NamesOf(Host::RunRequest([&](auto& consumer, auto& handler) {
      return provider->FindChild(parent, {name}, nullptr, consumer, handler);
    }));
  }

  Host::RootKeyProvider rootKey{Machine};
  Host::ComponentProvider components;
  std::unique_ptr<Core::Addon> addon;
  ItemProvider* provider = nullptr;
  ScopedDrain drain;
};

TEST_F(VirtualRoot, AnswersOnlyForItsExactKeyParentAndName) {
  AddRootKey();
  ASSERT_EQ(Create(false), Common::Success);
  EXPECT_EQ(DescribeItemTypes(*provider), Names{"top < ozm::root"});

  EXPECT_EQ(NamesOf(Resolve(*provider, Root)), Names{"Top"});
  EXPECT_EQ(NamesOf(Resolve(*provider, {u"VVFS:/top", "top"})), Names{});
  EXPECT_EQ(NamesOf(List(*provider, Machine)), Names{"Top"});
  EXPECT_EQ(NamesOf(List(*provider, {Machine.localId, Machine.itemType})), Names{});
  EXPECT_EQ(FindChild(Machine, u"vvfs:/top"), Names{"Top"});
  EXPECT_EQ(FindChild(Machine, u"Top"), Names{});
  EXPECT_EQ(FindChild(Root, u"vvfs:/top"), Names{});

  std::unique_ptr<ItemUpdateSubscription> subscription;
  EXPECT_EQ(NamesOf(ListFirstPage(*provider, Machine, subscription)), Names{"Top"});
  ExpectIdle(*subscription);
}

TEST_F(VirtualRoot, NeedsTheRootKeyOnlyForAParent) {
  EXPECT_EQ(CodesOf(Create(false)), Codes{0xAC0002});

  ASSERT_EQ(Create(true), Common::Success);
  EXPECT_EQ(NamesOf(Resolve(*provider, Root)), Names{"Top"});
  EXPECT_EQ(NamesOf(List(*provider, Machine)), Names{});
}

TEST_F(VirtualRoot, IsHiddenWhileItsConditionIsNotMet) {
  AddRootKey();
  ASSERT_EQ(Create(false, std::make_shared<NeverMet>()), Common::Success);
  EXPECT_EQ(NamesOf(Resolve(*provider, Root)), Names{});
  EXPECT_EQ(NamesOf(List(*provider, Machine)), Names{});
  EXPECT_EQ(FindChild(Machine, u"vvfs:/top"), Names{});
}

}  // namespace
}  // namespace QelVirtualRootProvider
