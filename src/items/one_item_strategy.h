#pragma once

#include "items/one_item_provider.h"

namespace Vorel::Qel::OneItemProviderStrategy {

// Delivers a clone of the item when its key, parent and name are exactly those asked for. A mismatch is no failure.
class Generic : public OneItemProvider::Strategy {
 public:
  Common::Error Resolve(const Zat::Item& item, const Zat::ItemKey& key, Zat::ItemConsumer& consumer) const override;
  Common::Error FindChild(const Zat::Item& item, const Zat::ItemKey& parent, const Zat::ItemName& name,
                          Zat::ItemConsumer& consumer) const override;
  Common::Error GetChildren(const Zat::Item& item, const Zat::ItemKey& parent,
                            Zat::ItemConsumer& consumer) const override;
};

}  // namespace Vorel::Qel::OneItemProviderStrategy
