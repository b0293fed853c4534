#include "items/item_attribute_builder.h"

#include <utility>

namespace Vorel::Qel {

void CompositeItemAttributeBuilder::Add(std::shared_ptr<const ItemAttributeBuilder> builder) {
  if (builder != nullptr) {
    builders_.push_back(std::move(builder));
  }
}

void CompositeItemAttributeBuilder::AddAttributes(Por::Construction::Unit& attributes) const {
  for (const auto& builder : builders_) {
    builder->AddAttributes(attributes);
  }
}

}  // namespace Vorel::Qel
