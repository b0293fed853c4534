#include "items/one_item_content_provider.h"

#include <utility>

#include "items/guarded_request.h"

namespace Vorel::Qel::OneItemContentProvider {

Immediate::Immediate(std::unique_ptr<Zat::Item> item, std::shared_ptr<const Zat::ItemType> type)
    : item_(std::move(item)), type_(std::move(type)) {}

std::shared_ptr<Async::Job> Immediate::EnumerateItemTypes(Zat::ItemTypeConsumer& consumer,
                                                          Async::ActionHandler& handler) {
  return Zat::RunGuarded(QUARRIN_HERE, handler, [&] { consumer.Consume(type_); });
}

std::shared_ptr<Async::Job> Immediate::GetItem(Zat::ItemConsumer& consumer, Async::ActionHandler& handler) {
  return Zat::RunGuarded(QUARRIN_HERE, handler, [&] {
    std::unique_ptr<Zat::Item> clone = item_->Clone();
    consumer.Consume(clone);
  });
}

}  // namespace Vorel::Qel::OneItemContentProvider
