#pragma once

#include <memory>
#include <vector>

#include "common/non_copyable.h"

namespace Por::Construction {
class Unit;
}  // namespace Por::Construction

namespace Vorel::Qel {

// Adds to the attributes of every item that a provider builds. It is called from several threads at once.
class ItemAttributeBuilder : public Common::NonCopyable {
 public:
  virtual void AddAttributes(Por::Construction::Unit& attributes) const = 0;
};

// Applies its builders in the order in which they were added.
class CompositeItemAttributeBuilder final : public ItemAttributeBuilder {
 public:
  // Null is ignored.
  void Add(std::shared_ptr<const ItemAttributeBuilder> builder);

  void AddAttributes(Por::Construction::Unit& attributes) const override;

 private:
  std::vector<std::shared_ptr<const ItemAttributeBuilder>> builders_;
};

}  // namespace Vorel::Qel
