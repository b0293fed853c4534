#pragma once

#include "items/item_provider.h"

namespace Vorel::Qel {

// The subscription of a request that has nothing more to deliver: its jobs end only when they are cancelled.
class IdleSubscription final : public Zat::ItemUpdateSubscription {
 public:
  std::shared_ptr<Async::Job> RequestNext(Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override;
};

// Replaces `subscription` by an idle one, ahead of the request that `handler` is for. False when memory has run out:
// the handler has then been completed, and the request must not start.
[[nodiscard]] bool SubscribeIdle(std::unique_ptr<Zat::ItemUpdateSubscription>& subscription,
                                 Async::ActionHandler& handler);

}  // namespace Vorel::Qel
