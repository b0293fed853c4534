#pragma once

#include <optional>

#include "items/item.h"

namespace Vorel::Zat {

// An item that answers with what it was given. Unless a derived class overrides Clone too, a clone answers with the
// stored values again. Clones share the attributes.
class ReadOnlyItem : public Item {
 public:
  // The name is the key's local id.
  ReadOnlyItem(ItemKey key, std::vector<ItemKey> parentKeys, Common::String displayName,
               std::shared_ptr<const Por::View::Unit> attributes);
  ReadOnlyItem(ItemKey key, Common::String name, std::vector<ItemKey> parentKeys, Common::String displayName,
               std::shared_ptr<const Por::View::Unit> attributes);
  ReadOnlyItem(const ReadOnlyItem& other);

  ItemKey GetKey() const override { return key_; }
  Common::String GetName() const override { return name_ ? *name_ : key_.localId; }
  Common::String GetDisplayName() const override { return displayName_; }
  std::shared_ptr<const Por::View::Unit> GetAttributes() const override { return attributes_; }
  std::vector<ItemKey> GetParentKeys() const override { return parentKeys_; }
  std::unique_ptr<Item> Clone() const override;

 private:
  std::optional<Common::String> name_;
  std::vector<ItemKey> parentKeys_;
  ItemKey key_;
  Common::String displayName_;
  std::shared_ptr<const Por::View::Unit> attributes_;
};

}  // namespace Vorel::Zat
