#pragma once

#include <atomic>
#include <cstddef>
#include <limits>
#include <vector>

#include "por/model/construction.h"

namespace Por {

namespace Detail {

// Positions in a vector of properties, found by the properties' names and the hashes that the caller gives them: open
// addressing in a table kept at most half full. It allocates nothing until the first Reserve, and Clear frees it.
class PositionsByName {
 public:
  static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

  // The position of the property named `name`, whose hash is `hash`, or None.
  std::size_t Find(const std::vector<PropertyPtr>& properties, const NameKey& name, std::size_t hash) const noexcept;
  // Makes room for `count` positions in all. Throws what allocation throws, and then changes nothing.
  void Reserve(std::size_t count);
  // Reserve has made room for it.
  void Add(std::size_t hash, std::size_t position) noexcept;
  void Clear() noexcept { std::vector<Slot>().swap(slots_); }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t position = None;
  };

  std::vector<Slot> slots_;
};

// Properties in name order, one of each name. Those set out of that order in a large composite wait at the end until
// the next read sorts them in, all at once: put in place one by one, each would move all those after it. The `Set`
// after which as many wait as stand in order sorts them in itself, so that no read sorts more than half of the
// composite. A name that is held already, in order or waiting, is replaced where it stands.
//
// Reads may come from several threads at once, as for any unit that nobody changes: the first of them sorts under a
// lock that all composites share, and the others wait for it. Setting and removing still need the only access.
class NameOrderedProperties {
 public:
  NameOrderedProperties() = default;
  NameOrderedProperties(const NameOrderedProperties&) = delete;
  NameOrderedProperties& operator=(const NameOrderedProperties&) = delete;
  // Destroys the properties in name order. Nobody else reads now, so no lock is taken.
  ~NameOrderedProperties() {
    if (unsorted_.load(std::memory_order_relaxed) != 0) {
      SortIn();
    }
  }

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
    if (unsorted_.load(std::memory_order_acquire) != 0) {
      SortShared();
    }
  }
  void SortShared() const noexcept;
  void SortIn() const noexcept;

  mutable std::vector<PropertyPtr> properties_;
  // Those that wait, so that a name set again is found without a search through them. Freed when they are sorted in.
  mutable PositionsByName waiting_;
  // How many at the end are in the order in which they were set. Once it reads 0, the order is published.
  mutable std::atomic<std::size_t> unsorted_ = 0;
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
