#include "items/one_item_provider.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "items/one_item_strategy.h"
#include "items/read_only_item.h"
#include "tests/support/async_services.h"
#include "tests/support/items.h"

namespace Vorel::Qel {
namespace {

const Zat::ItemKey Key = {u"id", "type"};

// Delivers and completes when the test says so.
struct LateContent final : OneItemProvider::ContentProvider {
  std::shared_ptr<Async::Job> EnumerateItemTypes(Zat::ItemTypeConsumer& /*consumer*/,
                                                 Async::ActionHandler& handler) override {
    return fetch.Perform(handler);
  }

  std::shared_ptr<Async::Job> GetItem(Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override {
    bridge = &consumer;
    return fetch.Perform(handler);
  }

  void Deliver() const {
    std::unique_ptr<Zat::Item> item =
        std::make_unique<Zat::ReadOnlyItem>(Key, std::vector<Zat::ItemKey>(), u"", nullptr);
    bridge->Consume(item);
  }

  Testing::ManualAction fetch;
  Zat::ItemConsumer* bridge = nullptr;
};

// Each test finishes a resolve whose key and job the caller has dropped already.
class OneItemRequest : public testing::Test {
 protected:
  OneItemRequest() { provider.Resolve(Zat::ItemKey(Key), nullptr, consumer, handler); }

  Testing::ManualService service;
  LateContent* content = new LateContent;
  OneItemProvider provider{std::unique_ptr<LateContent>(content), std::make_unique<OneItemProviderStrategy::Generic>()};
  int delivered = 0;
  bool consumerThrows = false;
  Testing::FunctionConsumer consumer{[this](const Zat::Item&) {
    ++delivered;
    return consumerThrows ? throw std::runtime_error("broken") : false;
  }};
  Testing::RecordingHandler handler;
};

TEST_F(OneItemRequest, AnswersOnceTheItemHasBeenFetched) {
  content->Deliver();
  EXPECT_EQ(delivered, 0);
  content->fetch.Complete();
  EXPECT_EQ(handler.Result(), Common::Success);
  EXPECT_EQ(delivered, 1);
}

TEST_F(OneItemRequest, DeliversNothingWhenTheContentHasNoItem) {
  content->fetch.Complete();
  EXPECT_EQ(handler.Result(), Common::Success);
  EXPECT_EQ(delivered, 0);
}

TEST_F(OneItemRequest, EndsWithTheFailureOfTheFetch) {
  content->Deliver();
  content->fetch.Complete(Testing::Failure(7));
  EXPECT_TRUE(handler.Result().HasCodeInChain(7));
  EXPECT_EQ(delivered, 0);
}

TEST_F(OneItemRequest, ReportsAStandardExceptionToTheHandler) {
  consumerThrows = true;
  content->Deliver();
  content->fetch.Complete();
  EXPECT_TRUE(handler.Result().HasCodeInChain(0x14B0001));
}

}  // namespace
}  // namespace Vorel::Qel
