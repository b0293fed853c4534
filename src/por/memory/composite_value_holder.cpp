#include "por/memory/composite_value_holder.h"

#include <memory>
#include <utility>

#include "por/memory/owned_items.h"
#include "por/model/null_unit.h"

namespace Por {
namespace {

using Detail::FirstNotBefore;
using Detail::IsNamed;
using Properties = std::vector<PropertyPtr>;

template <typename Property>
class IteratorState final : public PropertyIterator<Property>::State {
 public:
  explicit IteratorState(const Properties& properties) : properties_(properties) {}

  Property* Current() const override { return position_ < properties_.size() ? properties_[position_].get() : nullptr; }
  void Next() override { ++position_; }

 private:
  std::size_t position_ = 0;
  const Properties& properties_;
};

template <typename Property>
PropertyIterator<Property> MakeIterator(const Properties& properties) {
  return PropertyIterator<Property>(std::make_shared<IteratorState<Property>>(properties));
}

template <typename Property>
bool ProcessNamed(const Properties& properties, const NameKey& name, ItemProcessor<Property>& processor) {
  const auto position = FirstNotBefore(properties, name);
  if (!IsNamed(properties, position, name)) {
    return false;
  }
  processor.Process(**position);
  return true;
}

}  // namespace

void CompositeValueHolder::ForEach(ItemProcessor<const View::Property>& processor) const {
  Detail::ProcessEach(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Modification::Property>& processor) {
  Detail::ProcessEach(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Construction::Property>& processor) {
  Detail::ProcessEach(properties_, processor);
}

bool CompositeValueHolder::Find(const NameKey& name, ItemProcessor<const View::Property>& processor) const {
  return ProcessNamed(properties_, name, processor);
}

bool CompositeValueHolder::Find(const NameKey& name, ItemProcessor<Modification::Property>& processor) {
  return ProcessNamed(properties_, name, processor);
}

bool CompositeValueHolder::Find(const NameKey& name, ItemProcessor<Construction::Property>& processor) {
  return ProcessNamed(properties_, name, processor);
}

PropertyIterator<const View::Property> CompositeValueHolder::GetIterator() const {
  return MakeIterator<const View::Property>(properties_);
}

PropertyIterator<Construction::Property> CompositeValueHolder::GetIterator() {
  return MakeIterator<Construction::Property>(properties_);
}

void CompositeValueHolder::Set(PropertyPtr&& property) {
  if (!property) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  // Most composites have a handful of properties, and growing to that one by one takes four allocations.
  constexpr std::size_t InitialCapacity = 8;
  properties_.reserve(InitialCapacity);

  const auto position = FirstNotBefore(properties_, property->GetName());
  if (IsNamed(properties_, position, property->GetName())) {
    *position = std::move(property);
  } else {
    properties_.insert(position, std::move(property));
  }
}

void CompositeValueHolder::Remove(const NameKey& name) {
  const auto position = FirstNotBefore(properties_, name);
  if (IsNamed(properties_, position, name)) {
    properties_.erase(position);
  }
}

}  // namespace Por
