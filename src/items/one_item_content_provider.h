#pragma once

#include "items/one_item_provider.h"

namespace Vorel::Qel::OneItemContentProvider {

// Holds the item and hands out clones of it, on the calling thread.
class Immediate final : public OneItemProvider::ContentProvider {
 public:
  Immediate(std::unique_ptr<Zat::Item> item, std::shared_ptr<const Zat::ItemType> type);

  std::shared_ptr<Async::Job> EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                 Async::ActionHandler& handler) override;
  std::shared_ptr<Async::Job> GetItem(Zat::ItemConsumer& consumer, Async::ActionHandler& handler) override;

 private:
  const std::unique_ptr<Zat::Item> item_;
  const std::shared_ptr<const Zat::ItemType> type_;
};

}  // namespace Vorel::Qel::OneItemContentProvider
