#include "items/item_providing_work.h"

#include <gtest/gtest.h>

#include "items/read_only_item.h"
#include "tests/support/async_services.h"
#include "tests/support/items.h"

namespace Vorel::Qel {
namespace {

using Testing::Codes;

// Gives items until `failAt`, where it fails.
struct CountingIterator final : ItemIterator {
  Common::Error Next(std::unique_ptr<Zat::Item>& item) override {
    item = std::make_unique<Zat::ReadOnlyItem>(Zat::ItemKey(), std::vector<Zat::ItemKey>(), u"", nullptr);
    return ++asked == failAt ? Testing::Failure(7) : Common::Success;
  }

  int failAt = 4;
  int asked = 0;
};

TEST(ItemsProvidingWork, EndsWithAStopAFailureOrACancel) {
  enum class AtSecondItem { GoOn, Stop, Cancel, RunOutOfMemory };
  const struct {
    AtSecondItem action;
    Codes result;
    int asked;
    int delivered;
  } cases[] = {
      {AtSecondItem::GoOn, {7}, 4, 3},
      {AtSecondItem::Stop, {}, 2, 2},
      {AtSecondItem::Cancel, {0xF90002}, 2, 2},
      {AtSecondItem::RunOutOfMemory, {0x40006, 0x14B0001}, 2, 2},
  };
  for (const auto& expected : cases) {
    Testing::ManualService service;
    const auto iterator = std::make_shared<CountingIterator>();
    std::shared_ptr<Async::Job> job;
    int delivered = 0;
    Testing::FunctionConsumer consumer([&](const Zat::Item&) {
      const AtSecondItem action = ++delivered == 2 ? expected.action : AtSecondItem::GoOn;
      if (action == AtSecondItem::Cancel) {
        job->Cancel();
      }
      return action == AtSecondItem::RunOutOfMemory ? throw std::bad_alloc() : action == AtSecondItem::Stop;
    });
    Testing::RecordingHandler handler;
    job = Async::ExecuteQuantumWork(service, std::make_unique<ItemsProvidingWork>(iterator, consumer), handler);
    service.RunAll();

    EXPECT_EQ(Testing::CodesOf(handler.Result()), expected.result);
    EXPECT_EQ(iterator->asked, expected.asked);
    EXPECT_EQ(delivered, expected.delivered);
  }
}

TEST(ItemsProvidingWork, RefusesANullIterator) {
  Testing::FunctionConsumer consumer(nullptr);
  EXPECT_ERROR(0x1C30006, ItemsProvidingWork(nullptr, consumer));
}

}  // namespace
}  // namespace Vorel::Qel
