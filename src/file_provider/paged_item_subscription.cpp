#include "file_provider/paged_item_subscription.h"

#include <utility>

#include "async/quantum_work.h"
#include "items/guarded_request.h"

namespace QelFileItemProvider {
namespace {

namespace Zat = Vorel::Zat;

class PagedItemIterationWork final : public Async::QuantumWork {
 public:
  PagedItemIterationWork(Zat::ItemConsumer& consumer, std::shared_ptr<PagedItemIterator> iterator)
      : consumer_(consumer), iterator_(std::move(iterator)) {}

  Common::Error Run(Async::QuantumProcessor& processor) override {
    Async::QuantumRefAdaptor quantum([this] { return DeliverPage(); });
    return Zat::CatchAsError(QUARRIN_HERE, [&] { return processor.Process(quantum); });
  }

 private:
  Common::Error DeliverPage() {
    iterator_->ResetPage();
    while (!iterator_->IsPageFull() && iterator_->HasMore()) {
      std::unique_ptr<Zat::Item> item;
      if (Common::Error error = iterator_->Next(item); error.IsFailure()) {
        return error;
      }
      if (item != nullptr) {
        consumer_.Consume(item);
      }
    }
    return Common::Success;
  }

  Zat::ItemConsumer& consumer_;
  const std::shared_ptr<PagedItemIterator> iterator_;
};

}  // namespace

PagedItemSubscription::PagedItemSubscription(Async::Service& service, std::shared_ptr<PagedItemIterator> iterator)
    : service_(service), iterator_(std::move(iterator)) {}

std::shared_ptr<Async::Job> PagedItemSubscription::RequestNext(Zat::ItemConsumer& consumer,
                                                               Async::ActionHandler& handler) {
  if (!iterator_->HasMore()) {
    return idle_.RequestNext(consumer, handler);
  }
  return Zat::StartGuarded(QUARRIN_HERE, handler, [&] {
    return Async::ExecuteQuantumWork(service_, std::make_unique<PagedItemIterationWork>(consumer, iterator_), handler);
  });
}

}  // namespace QelFileItemProvider
