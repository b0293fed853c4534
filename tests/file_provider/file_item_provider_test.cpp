#include "file_provider/file_item_provider.h"

#include <stdexcept>

#include "file_provider/item_limit.h"
#include "file_provider/resolve_strategy_base.h"
#include "items/read_only_item.h"
#include "tests/support/async_services.h"
#include "tests/support/items.h"
#include "tests/support/scripted_driver.h"
#include "tests/support/units.h"

namespace QelFileItemProvider {
namespace {

using namespace Testing;

const Zat::ItemKey Root = {u"any", "root"};

// A protocol that adds as little as it can to the base.
struct PlainStrategy final : ResolveStrategyBase {
  PlainStrategy() : ResolveStrategyBase({Root}, u"/", std::make_shared<Qel::CompositeItemAttributeBuilder>()) {}

  void EnumerateItemTypes(Zat::ItemTypeConsumer& /*consumer*/) const override {}
  LocalIds GetChildLocalIds(const Zat::ItemKey& /*parent*/) const override {
    return [](const Entry& child) { return Ask(child, &Entry::GetName); };
  }
  std::string GetItemType(const Entry& /*entry*/) const override { return "file"; }
  Zat::ItemKey GetParentItemKey(const std::shared_ptr<Entry>& /*entry*/) const override { return GetDefaultRootKey(); }
  bool IsSupportedParentType(std::string_view type) const override {
    return type == "throws" ? throw std::runtime_error("broken") : type != "file";
  }
};

class FileProvider : public testing::Test {
 protected:
  FileProvider() { provider.RegisterVfs(driver); }

  // An entry whose attributes cannot be built.
  static void Break(ScriptedEntry& entry) {
    entry.kind = EntryKind::RemovableMedium;
    entry.failures["GetChildren"] = Failure(7);
  }

  const std::shared_ptr<ScriptedDriver> driver = std::make_shared<ScriptedDriver>();
  FileItemProvider provider{*Async::GetService(), Factory(), std::make_shared<PlainStrategy>()};
  ScopedDrain drain;
};

TEST_F(FileProvider, ListsPastNullEntriesAndEndsWithOneErrorItemAtABadOne) {
  ScriptedEntry& root = driver->Add(u"/");
  root.children = {std::make_shared<ScriptedEntry>(u"a/b@c%d; ?:&=+é"), nullptr, std::make_shared<ScriptedEntry>(u"b"),
                   std::make_shared<ScriptedEntry>(u"bad"), std::make_shared<ScriptedEntry>(u"never")};
  Break(*root.children[3]);

  const Host::Answer answer = List(provider, Root);
  ASSERT_EQ(NamesOf(answer), (Names{"a/b@c%d; ?:&=+é", "b", "error"}));
  EXPECT_EQ(answer.items[0]->GetName(), u"a%2fb%40c%25d%3b%20?:&=+%c3%a9");
  EXPECT_EQ(answer.items[0]->Clone()->GetName(), answer.items[0]->GetName());
  EXPECT_EQ(driver->logons, std::vector<Common::Credentials>(1));

  const Zat::Item& error = *answer.items[2];
  EXPECT_EQ(error.GetKey(), (Zat::ItemKey{u"KPO_ERROR", "kpo::error"}));
  EXPECT_EQ(error.Clone()->GetName(), u"Error");
  EXPECT_EQ(error.GetParentKeys(), std::vector{Root});
  EXPECT_EQ(CodesOf(ErrorOf(error)), (Codes{ScriptedDriver::Decorated, 7}));
}

TEST_F(FileProvider, ResolvesAnItemWhoseAttributesFailWithoutThem) {
  Break(driver->Add(u"/bad"));
  std::unique_ptr<Zat::ItemUpdateSubscription> subscription;
  const Host::Answer answer = Host::RunRequest([&](auto& consumer, auto& handler) {
    return provider.Resolve({u"/bad", "asked type", "#tag{1}"}, nullptr, consumer, subscription, handler);
  });
  ASSERT_EQ(NamesOf(answer), Names{"/bad"});
  EXPECT_EQ(answer.items[0]->GetKey(), (Zat::ItemKey{u"/bad", "asked type"}));
  EXPECT_EQ(answer.items[0]->GetParentKeys(), std::vector{Root});
  EXPECT_EQ(answer.items[0]->GetAttributes(), nullptr);
  ExpectIdle(*subscription);
}

TEST_F(FileProvider, LetsTheDriverDecorateAnErrorWithThePlaceButNoPassword) {
  const struct {
    Zat::ItemKey key;
    Common::StringView place;
  } cases[] = {
      {{u"smb://ann:secret@host/x", "dir"}, u"smb://ann@host/x"},
      {{u"vvfs:/smb?smb://ann:secret@host/a%20b", "dir"}, u"smb://ann@host/a b"},
      {{u"/machine", "ozm::vm::machine"}, u""},
  };
  for (const auto& [key, place] : cases) {
    for (const Host::Answer& answer : {Resolve(provider, key), List(provider, key)}) {
      ASSERT_EQ(NamesOf(answer), Names{"error"});
      EXPECT_EQ(ErrorOf(*answer.items[0]).GetMessage(), place);
      EXPECT_TRUE(ErrorOf(*answer.items[0]).HasCodeInChain(ScriptedDriver::NoSuchEntry));
    }
  }
  EXPECT_EQ(CodesOf(Resolve(provider, {u"abc://[::1]/", "dir"}).result), Codes{0x260002});
}

TEST_F(FileProvider, FailsARequestThatCannotStartAtOnce) {
  driver->accepts = false;
  const std::pair<std::string, Common::ErrorCode> cases[] = {
      {"file", 0x14B0015}, {"throws", 0x14B0001}, {"dir", 0x92001E}};
  FunctionConsumer consumer(nullptr);
  for (const auto& [type, code] : cases) {
    std::unique_ptr<Zat::ItemUpdateSubscription> subscription;
    RecordingHandler whole;
    RecordingHandler paged;
    EXPECT_EQ(provider.GetChildren({u"/", type}, nullptr, consumer, whole), nullptr);
    EXPECT_EQ(provider.GetChildren({u"/", type}, nullptr, consumer, subscription, paged), nullptr);
    EXPECT_EQ(CodesOf(whole.Result()), Codes{code});
    EXPECT_EQ(CodesOf(paged.Result()), Codes{code});
    EXPECT_EQ(subscription, nullptr);
  }

  RecordingHandler handler;
  EXPECT_EQ(provider.FindChild(Root, {u"name"}, nullptr, consumer, handler), nullptr);
  EXPECT_EQ(CodesOf(handler.Result()), Codes{0x1C30005});
}

TEST(RestrainingItemConsumer, LeavesTheItemAfterTheLimitToTheSender) {
  FunctionConsumer inner([](const Zat::Item&) { return false; });
  Zat::RestrainingItemConsumer consumer(1, inner);
  for (const bool refused : {false, true}) {
    std::unique_ptr<Zat::Item> item = std::make_unique<Zat::ReadOnlyItem>(Root, std::vector{Root}, u"", nullptr);
    EXPECT_EQ(consumer.Consume(item), refused);
    EXPECT_EQ(item != nullptr, refused);
  }
}

}  // namespace
}  // namespace QelFileItemProvider
