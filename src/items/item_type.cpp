#include "items/item_type.h"

#include <algorithm>
#include <utility>

namespace Vorel::Zat {

ItemType::ItemType(std::string name, Nestable nestable, std::shared_ptr<const Por::View::Unit> schema)
    : ItemType(std::move(name), nestable, {}, std::move(schema)) {}

ItemType::ItemType(std::string name, Nestable nestable, std::vector<std::string> parentTypes,
                   std::shared_ptr<const Por::View::Unit> schema)
    : name_(std::move(name)), parentTypes_(std::move(parentTypes)), schema_(std::move(schema)) {
  if (nestable == Nestable::Yes && std::find(parentTypes_.begin(), parentTypes_.end(), name_) == parentTypes_.end()) {
    parentTypes_.push_back(name_);
  }
}

}  // namespace Vorel::Zat
