#include "items/item_providing_work.h"

#include <utility>

#include "items/errors.h"
#include "items/exception_to_error.h"

namespace Vorel::Qel {

ItemsProvidingWork::ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, Zat::ItemConsumer& consumer)
    : consumer_(consumer), iterator_(std::move(iterator)) {
  if (iterator_ == nullptr) {
    throw Common::Error(Errors::NoItemIterator, QUARRIN_HERE);
  }
}

ItemsProvidingWork::ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator,
                                       std::shared_ptr<Zat::ItemConsumer> consumer)
    : ItemsProvidingWork(std::move(iterator), *consumer) {
  sharedConsumer_ = std::move(consumer);
}

Common::Error ItemsProvidingWork::Run(Async::QuantumProcessor& processor) {
  return Zat::CatchAsError(QUARRIN_HERE, [&] { return ProvideAllItems(processor); });
}

Common::Error ItemsProvidingWork::ProvideItem(std::unique_ptr<Zat::Item> item, bool& stop) {
  stop = consumer_.Consume(item);
  return Common::Success;
}

Common::Error ItemsProvidingWork::ProvideAllItems(Async::QuantumProcessor& processor) {
  for (bool stop = false; !stop;) {
    std::unique_ptr<Zat::Item> item;
    if (Common::Error error = iterator_->Next(item); error.IsFailure()) {
      return error;
    }
    if (item == nullptr) {
      break;
    }
    Async::QuantumRefAdaptor quantum([&] { return ProvideItem(std::move(item), stop); });
    if (Common::Error error = processor.Process(quantum); error.IsFailure()) {
      return error;
    }
  }
  return Common::Success;
}

}  // namespace Vorel::Qel
