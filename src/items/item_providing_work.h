#pragma once

#include <memory>

#include "async/quantum_work.h"
#include "items/item_iterator.h"

namespace Vorel::Qel {

class ItemsProvidingWorkBase : public Async::QuantumWork {
 protected:
  // Sets `stop` to end the work with success.
  virtual Common::Error ProvideItem(std::unique_ptr<Zat::Item> item, bool& stop) = 0;
};

// Hands the items of an iterator to a consumer, one per quantum, so that a cancel takes effect between any two. What
// either of them throws ends the work as its result.
class ItemsProvidingWork final : public ItemsProvidingWorkBase {
 public:
  // Both throw Errors::NoItemIterator for a null iterator. A borrowed consumer must outlive the run.
  ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, Zat::ItemConsumer& consumer);
  ItemsProvidingWork(std::shared_ptr<ItemIterator> iterator, std::shared_ptr<Zat::ItemConsumer> consumer);

  Common::Error Run(Async::QuantumProcessor& processor) override;

 private:
  Common::Error ProvideItem(std::unique_ptr<Zat::Item> item, bool& stop) override;
  Common::Error ProvideAllItems(Async::QuantumProcessor& processor);

  Zat::ItemConsumer& consumer_;
  std::shared_ptr<Zat::ItemConsumer> sharedConsumer_;  // Null when the consumer is borrowed.
  std::shared_ptr<ItemIterator> iterator_;
};

}  // namespace Vorel::Qel
