#include "items/read_only_item.h"

#include <utility>

namespace Vorel::Zat {

ReadOnlyItem::ReadOnlyItem(ItemKey key, std::vector<ItemKey> parentKeys, Common::String displayName,
                           std::shared_ptr<const Por::View::Unit> attributes)
    : parentKeys_(std::move(parentKeys)),
      key_(std::move(key)),
      displayName_(std::move(displayName)),
      attributes_(std::move(attributes)) {}

ReadOnlyItem::ReadOnlyItem(ItemKey key, Common::String name, std::vector<ItemKey> parentKeys,
                           Common::String displayName, std::shared_ptr<const Por::View::Unit> attributes)
    : ReadOnlyItem(std::move(key), std::move(parentKeys), std::move(displayName), std::move(attributes)) {
  name_ = std::move(name);
}

ReadOnlyItem::ReadOnlyItem(const ReadOnlyItem& other)
    : ReadOnlyItem(other.key_, other.parentKeys_, other.displayName_, other.attributes_) {
  name_ = other.name_;
}

std::unique_ptr<Item> ReadOnlyItem::Clone() const {
  return std::make_unique<ReadOnlyItem>(*this);
}

}  // namespace Vorel::Zat
