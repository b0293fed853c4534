#pragma once

#include <memory>

#include "items/item.h"
#include "items/item_type.h"

namespace Async {
class ActionHandler;
class Job;
}  // namespace Async

namespace Vorel::Zat {

// What the host passes with a request: a composite, or null.
using RequestOptions = std::shared_ptr<const Por::View::Unit>;

struct ItemName {
  Common::String text;
};

// The host's means of asking for more after a request. It asks again only once the previous delivery has completed.
class ItemUpdateSubscription : public Common::NonCopyable {
 public:
  // When nothing more is to come, the job idles until it is cancelled.
  virtual std::shared_ptr<Async::Job> RequestNext(ItemConsumer& consumer, Async::ActionHandler& handler) = 0;
};

// Answers the host's browse requests, from any threads at once.
//
// No operation throws. Each completes its handler exactly once, after the last item has gone to the consumer; a null
// job means that it has done so already. The provider, the consumer and the handler must outlive the run. The other
// arguments need not, and the job may be dropped at any time.
class ItemProvider : public Common::NonCopyable {
 public:
  virtual std::shared_ptr<Async::Job> EnumerateItemTypes(ItemTypeConsumer& consumer, Async::ActionHandler& handler) = 0;

  // Delivers the item that has `key`.
  virtual std::shared_ptr<Async::Job> Resolve(const ItemKey& key, const RequestOptions& options, ItemConsumer& consumer,
                                              Async::ActionHandler& handler) = 0;
  virtual std::shared_ptr<Async::Job> Resolve(const ItemKey& key, const RequestOptions& options, ItemConsumer& consumer,
                                              std::unique_ptr<ItemUpdateSubscription>& subscription,
                                              Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> FindChild(const ItemKey& parent, const ItemName& name,
                                                const RequestOptions& options, ItemConsumer& consumer,
                                                Async::ActionHandler& handler) = 0;

  virtual std::shared_ptr<Async::Job> GetChildren(const ItemKey& parent, const RequestOptions& options,
                                                  ItemConsumer& consumer, Async::ActionHandler& handler) = 0;
  // May deliver only the first of the children and leave the rest to the subscription.
  virtual std::shared_ptr<Async::Job> GetChildren(const ItemKey& parent, const RequestOptions& options,
                                                  ItemConsumer& consumer,
                                                  std::unique_ptr<ItemUpdateSubscription>& subscription,
                                                  Async::ActionHandler& handler) = 0;
};

}  // namespace Vorel::Zat
