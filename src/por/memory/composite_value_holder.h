#pragma once

#include <vector>

#include "por/model/construction.h"

namespace Por {

// Its iterators follow the live composite: setting or removing a property shifts those after it.
class CompositeValueHolder final : public Construction::CompositeValue {
 public:
  void ForEach(ItemProcessor<const View::Property>& processor) const override;
  bool Find(const NameKey& name, ItemProcessor<const View::Property>& processor) const override;
  PropertyIterator<const View::Property> GetIterator() const override;

  void ForEach(ItemProcessor<Modification::Property>& processor) override;
  bool Find(const NameKey& name, ItemProcessor<Modification::Property>& processor) override;

  void ForEach(ItemProcessor<Construction::Property>& processor) override;
  bool Find(const NameKey& name, ItemProcessor<Construction::Property>& processor) override;
  void Set(PropertyPtr&& property) override;
  void Remove(const NameKey& name) override;
  PropertyIterator<Construction::Property> GetIterator() override;

 private:
  std::vector<PropertyPtr> properties_;
};

}  // namespace Por
