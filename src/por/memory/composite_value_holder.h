#pragma once

#include <cstddef>
#include <vector>

#include "por/model/construction.h"

namespace Por {

namespace Detail {

// Properties in name order, one of each name. Those set out of that order in a large composite wait at the end until
// the next read sorts them in, all at once: put in place one by one, each would move all those after it. Of a name set
// more than once meanwhile, the last stays, as if each had replaced the one before.
//
// Reading sorts, so a composite that was set out of order must be read by one thread at a time until it has been read
// once, as a unit tree is anyway.
class NameOrderedProperties {
 public:
  NameOrderedProperties() = default;
  NameOrderedProperties(const NameOrderedProperties&) = delete;
  NameOrderedProperties& operator=(const NameOrderedProperties&) = delete;
  // Destroys the properties in name order.
  ~NameOrderedProperties() { Sort(); }

  const std::vector<PropertyPtr>& Get() const {
    Sort();
    return properties_;
  }
  std::vector<PropertyPtr>& Get() {
    Sort();
    return properties_;
  }

  // Takes the property, unless growing fails.
  void Set(PropertyPtr&& property);

 private:
  void Sort() const {
    if (unsorted_ != 0) {
      SortIn();
    }
  }
  void SortIn() const noexcept;

  mutable std::vector<PropertyPtr> properties_;
  // How many at the end are in the order in which they were set.
  mutable std::size_t unsorted_ = 0;
};

}  // namespace Detail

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
  Detail::NameOrderedProperties properties_;
};

}  // namespace Por
