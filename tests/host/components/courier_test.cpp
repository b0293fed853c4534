#include "host/components/courier.h"

#include <atomic>
#include <latch>
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/async_fixtures.h"

namespace Host {
namespace {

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

}  // namespace
}  // namespace Host
