#pragma once

#include <memory>

#include "file_provider/paged_item_iterator.h"
#include "items/idle_subscription.h"

namespace Async {
class Service;
}  // namespace Async

namespace QelFileItemProvider {

// Delivers the further pages of a listing, and idles after the last. A page is one quantum: it is delivered whole,
// whatever the consumer answers. The subscription may be destroyed while a page is under way.
class PagedItemSubscription final : public Vorel::Zat::ItemUpdateSubscription {
 public:
  PagedItemSubscription(Async::Service& service, std::shared_ptr<PagedItemIterator> iterator);

  std::shared_ptr<Async::Job> RequestNext(Vorel::Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override;

 private:
  Async::Service& service_;
  Vorel::Qel::IdleSubscription idle_;
  const std::shared_ptr<PagedItemIterator> iterator_;
};

}  // namespace QelFileItemProvider
