/*
 * Keeps a composite's properties in one vector sorted by name, yet lets names arrive in any order
 * without moving the others each time. Behind the sorted part there may be a tail of unsorted_
 * properties, whose positions waiting_ finds by a hash of the name. Set adds to the tail, and
 * SortIn merges it when it has grown as long as the sorted part or when a read asks for the
 * properties, so reads see them in full order.
 */
#include "por/memory/composite_value_holder.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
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
  // Keeps a reference to the composite's properties and an index, not a vector iterator: it
  // survives a reallocation but must not outlive the composite.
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

std::size_t PositionsByName::Find(const std::vector<PropertyPtr>& properties, const NameKey& name,
                                  std::size_t hash) const noexcept {
  if (slots_.empty()) {
    return None;
  }
  const std::size_t mask = slots_.size() - 1;
  // A free slot ends the search, and there is one, because Reserve keeps the table at most half
  // full. With 16 slots, hash 35 starts at 35 & 15 = 3 and goes on to 4 if 3 holds another name.
  for (std::size_t at = hash & mask; slots_[at].position != None; at = (at + 1) & mask) {
    if (slots_[at].hash == hash && properties[slots_[at].position]->GetName() == name) {
      return slots_[at].position;
    }
  }
  return None;
}

void PositionsByName::Reserve(std::size_t count) {
  if (2 * count <= slots_.size()) {
    return;
  }
  // A power of two, so that a hash finds its first slot by a mask.
  std::vector<Slot> previous =
      std::exchange(slots_, std::vector<Slot>(std::bit_ceil(std::max<std::size_t>(16, 2 * count))));
  // A wider mask can send a hash elsewhere, so each entry is placed anew: the ninth name needs 18
  // slots and gets 32, where hash 20 belongs in slot 20 instead of 4.
  for (const Slot& slot : previous) {
    if (slot.position != None) {
      Add(slot.hash, slot.position);
    }
  }
}

// Tests neither for a duplicate nor for room, so Set calls Find and Reserve first.
void PositionsByName::Add(std::size_t hash, std::size_t position) noexcept {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at].position != None) {
    at = (at + 1) & mask;
  }
  slots_[at] = {hash, position};
}

void NameOrderedProperties::Set(PropertyPtr&& property) {
  // Most composites have a handful of properties, and growing to that one by one takes four allocations.
  constexpr std::size_t InitialCapacity = 8;
  // Up to this many, a property is put in its place at once.
  constexpr std::size_t FewProperties = 64;
  properties_.reserve(InitialCapacity);

  const NameKey& name = property->GetName();
  const std::size_t unsorted = unsorted_.load(std::memory_order_relaxed);
  const std::span inOrder(properties_.data(), properties_.size() - unsorted);
  const auto position = FirstNotBefore(inOrder, name);
  if (IsNamed(inOrder, position, name)) {
    *position = std::move(property);
    return;
  }
  // Inserting in order shifts everything behind it and would falsify the positions in waiting_, so
  // it is done only while nothing waits. Names that arrive in ascending order from the start end
  // here and move no others.
  if (unsorted == 0 && (position == inOrder.end() || properties_.size() < FewProperties)) {
    properties_.insert(properties_.begin() + (position - inOrder.begin()), std::move(property));
    return;
  }
  const std::size_t hash = std::hash<std::string_view>()(name.GetName());
  if (const std::size_t waiting = waiting_.Find(properties_, name, hash); waiting != PositionsByName::None) {
    properties_[waiting] = std::move(property);
    return;
  }

  // What can throw comes first: if the table or the vector fails to grow, no property has been
  // added and the counts still agree. Add cannot throw.
  waiting_.Reserve(unsorted + 1);
  properties_.push_back(std::move(property));
  waiting_.Add(hash, properties_.size() - 1);
  unsorted_.store(unsorted + 1, std::memory_order_relaxed);
  // Merging once the tail equals the sorted part keeps the cost per property low: 64 in order take
  // 63 more unsorted, the 64th merges them into 128, and the next merge waits for 128.
  if (unsorted + 1 >= inOrder.size()) {
    SortIn();
  }
}

void NameOrderedProperties::SortShared() const noexcept {
  const std::lock_guard lock(sortMutex);
  // Several readers may have come for the same composite; whoever gets the lock later finds the
  // work done.
  if (unsorted_.load(std::memory_order_relaxed) != 0) {
    SortIn();
  }
}

void NameOrderedProperties::SortIn() const noexcept {
  const auto middle = properties_.end() - static_cast<std::ptrdiff_t>(unsorted_.load(std::memory_order_relaxed));
  // Set keeps the names apart: none waits twice, and none that waits is held in order too.
  std::sort(middle, properties_.end(), NameBefore);
  std::inplace_merge(properties_.begin(), middle, properties_.end(), NameBefore);
  waiting_.Clear();
  // Comes last and releases, so a thread that reads zero with acquire also sees the sorted vector.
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
  // Get merges the tail first, so no waiting position is left that the erasure could shift.
  auto& properties = properties_.Get();
  const auto position = FirstNotBefore(properties, name);
  if (IsNamed(properties, position, name)) {
    properties.erase(position);
  }
}

}  // namespace Por
