#include "items/one_item_strategy.h"

#include <algorithm>

namespace Vorel::Qel::OneItemProviderStrategy {
namespace {

bool HasParent(const Zat::Item& item, const Zat::ItemKey& parent) {
  const std::vector<Zat::ItemKey> parents = item.GetParentKeys();
  return std::find(parents.begin(), parents.end(), parent) != parents.end();
}

Common::Error DeliverIf(bool matches, const Zat::Item& item, Zat::ItemConsumer& consumer) {
  if (matches) {
    std::unique_ptr<Zat::Item> clone = item.Clone();
    consumer.Consume(clone);
  }
  return Common::Success;
}

}  // namespace

Common::Error Generic::Resolve(const Zat::Item& item, const Zat::ItemKey& key, Zat::ItemConsumer& consumer) const {
  return DeliverIf(item.GetKey() == key, item, consumer);
}

Common::Error Generic::FindChild(const Zat::Item& item, const Zat::ItemKey& parent, const Zat::ItemName& name,
                                 Zat::ItemConsumer& consumer) const {
  return DeliverIf(HasParent(item, parent) && item.GetName() == name.text, item, consumer);
}

Common::Error Generic::GetChildren(const Zat::Item& item, const Zat::ItemKey& parent,
                                   Zat::ItemConsumer& consumer) const {
  return DeliverIf(HasParent(item, parent), item, consumer);
}

}  // namespace Vorel::Qel::OneItemProviderStrategy
