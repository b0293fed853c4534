#include "por/memory/composite_value_holder.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "por/memory/owned_items.h"
#include "por/model/null_unit.h"

namespace Por {
namespace {

using Detail::FirstNotBefore;
using Detail::IsNamed;
using Detail::NameOrderedProperties;

// Taken only by the first read of a composite that holds properties set out of order.
constinit std::mutex sortMutex;

template <typename Property>
class IteratorState final : public PropertyIterator<Property>::State {
 public:
  explicit IteratorState(const NameOrderedProperties& properties) : properties_(properties) {}

  Property* Current() const override {
    const auto& properties = properties_.Get();
    return position_ < properties.size() ? properties[position_].get() : nullptr;
  }
  void Next() override { ++position_; }

 private:
  std::size_t position_ = 0;
  const NameOrderedProperties& properties_;
};

template <typename Property>
PropertyIterator<Property> MakeIterator(const NameOrderedProperties& properties) {
  return PropertyIterator<Property>(std::make_shared<IteratorState<Property>>(properties));
}

// Looks again at each step, so that a processor which sets or removes properties finds them in place.
template <typename Property>
void ProcessEach(const NameOrderedProperties& properties, ItemProcessor<Property>& processor) {
  for (std::size_t index = 0; index < properties.Get().size(); ++index) {
    if (processor.Process(*properties.Get()[index])) {
      return;
    }
  }
}

template <typename Property>
bool ProcessNamed(const NameOrderedProperties& properties, const NameKey& name, ItemProcessor<Property>& processor) {
  const auto& sorted = properties.Get();
  const auto position = FirstNotBefore(sorted, name);
  if (!IsNamed(sorted, position, name)) {
    return false;
  }
  processor.Process(**position);
  return true;
}

bool NameBefore(const PropertyPtr& left, const PropertyPtr& right) {
  return left->GetName() < right->GetName();
}

}  // namespace

namespace Detail {

void NameOrderedProperties::Set(PropertyPtr&& property) {
  // Most composites have a handful of properties, and growing to that one by one takes four allocations.
  constexpr std::size_t InitialCapacity = 8;
  // Up to this many, a property is put in its place at once.
  constexpr std::size_t FewProperties = 64;
  properties_.reserve(InitialCapacity);

  if (unsorted_.load(std::memory_order_relaxed) == 0) {
    const auto position = FirstNotBefore(properties_, property->GetName());
    if (IsNamed(properties_, position, property->GetName())) {
      *position = std::move(property);
      return;
    }
    if (position == properties_.end() || properties_.size() < FewProperties) {
      properties_.insert(position, std::move(property));
      return;
    }
  }
  properties_.push_back(std::move(property));
  unsorted_.store(unsorted_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void NameOrderedProperties::SortShared() const noexcept {
  const std::lock_guard lock(sortMutex);
  if (unsorted_.load(std::memory_order_relaxed) != 0) {
    SortIn();
  }
}

void NameOrderedProperties::SortIn() const noexcept {
  const auto middle = properties_.end() - static_cast<std::ptrdiff_t>(unsorted_.load(std::memory_order_relaxed));
  std::stable_sort(middle, properties_.end(), NameBefore);
  // Of one name, the one set last replaces the others and any that was in place.
  for (auto position = middle; position != properties_.end(); ++position) {
    const auto next = position + 1;
    if (next != properties_.end() && (*next)->GetName() == (*position)->GetName()) {
      position->reset();
      continue;
    }
    const NameKey& name = (*position)->GetName();
    const auto placed = std::partition_point(properties_.begin(), middle,
                                             [&](const PropertyPtr& item) { return item->GetName() < name; });
    if (placed != middle && (*placed)->GetName() == name) {
      *placed = std::move(*position);
    }
  }
  const auto end = std::remove(middle, properties_.end(), nullptr);
  properties_.erase(end, properties_.end());
  std::inplace_merge(properties_.begin(), middle, properties_.end(), NameBefore);
  unsorted_.store(0, std::memory_order_release);
}

}  // namespace Detail

void CompositeValueHolder::ForEach(ItemProcessor<const View::Property>& processor) const {
  ProcessEach(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Modification::Property>& processor) {
  ProcessEach(properties_, processor);
}

void CompositeValueHolder::ForEach(ItemProcessor<Construction::Property>& processor) {
  ProcessEach(properties_, processor);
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
  properties_.Set(std::move(property));
}

void CompositeValueHolder::Remove(const NameKey& name) {
  auto& properties = properties_.Get();
  const auto position = FirstNotBefore(properties, name);
  if (IsNamed(properties, position, name)) {
    properties.erase(position);
  }
}

}  // namespace Por
