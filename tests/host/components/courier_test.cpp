#include "host/components/courier.h"

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>

#include <gtest/gtest.h>

#include "host/platform/async_service.h"
#include "tests/support/async_fixtures.h"

namespace Host {
namespace {

using namespace std::chrono_literals;

// What a delivery holds may be the module's, which the host may unload once the handler has heard of the end.
TEST(Courier, LetsGoOfWhatItDeliversBeforeTheHandlerHearsOfIt) {
  for (const Delivery delivery : {Delivery::Inline, Delivery::OtherThread}) {
    SCOPED_TRACE(static_cast<int>(delivery));
    Courier courier;
    courier.SetDelivery(delivery);
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    std::atomic<bool> heldAtTheEnd = true;
    Testing::RecordingHandler handler([&](const Common::Error&) { heldAtTheEnd = !watched.expired(); });
    // On another thread the delivery waits until Deliver has returned, and with it the caller's copy.
    const bool waits = delivery == Delivery::OtherThread;
    std::latch returned(waits ? 1 : 0);
    courier.Deliver([held = std::move(held), &returned] { returned.wait(); }, handler);
    if (waits) {
      returned.count_down();
    }
    EXPECT_EQ(handler.Await(), Common::Success);
    EXPECT_FALSE(heldAtTheEnd);
  }
}

// Hears of the end, and then keeps its caller in its code until it is let go.
class LingeringHandler final : public Async::ActionHandler {
 public:
  void Completed(const Common::Error& /*result*/) override {
    heard.count_down();
    mayReturn.wait();
  }

  std::latch heard{1};
  std::latch mayReturn{1};
};

// The thread that hears of a request's end may unload the module while the delivery that told it is still on its way
// out of the module's handler.
TEST(Courier, IsDrainedOnlyOnceItsDeliveryHasLeftTheHandler) {
  Courier courier;
  courier.SetDelivery(Delivery::OtherThread);
  LingeringHandler handler;
  courier.Deliver([] {}, handler);
  handler.heard.wait();
  const std::future<void> drained = std::async(std::launch::async, DrainAsyncService);
  EXPECT_EQ(drained.wait_for(100ms), std::future_status::timeout);
  handler.mayReturn.count_down();
  drained.wait();
}

}  // namespace
}  // namespace Host
