#pragma once

#include <memory>
#include <vector>

#include "common/non_copyable.h"
#include "items/item_key.h"

namespace Por::View {
class Unit;
}  // namespace Por::View

namespace Vorel::Zat {

// Something that can be browsed. An item does not change, so any thread may read it.
class Item : public Common::NonCopyable {
 public:
  virtual ItemKey GetKey() const = 0;
  virtual Common::String GetName() const = 0;
  virtual Common::String GetDisplayName() const = 0;
  // A composite, or null.
  virtual std::shared_ptr<const Por::View::Unit> GetAttributes() const = 0;
  virtual std::vector<ItemKey> GetParentKeys() const = 0;
  virtual std::unique_ptr<Item> Clone() const = 0;
};

class ItemConsumer : public Common::NonCopyable {
 public:
  // Keeps the item by moving it out of the handle; what it leaves there the sender destroys. True asks the sender to
  // stop.
  virtual bool Consume(std::unique_ptr<Item>& item) = 0;
};

}  // namespace Vorel::Zat
