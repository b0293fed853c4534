#pragma once

#include <memory>
#include <utility>

#include "por/model/unit.h"

namespace Por {

// Walks down a unit tree by name without checking each step. A walk that has left the tree remembers the first name
// that was missing, for the error that is thrown once the unit is really needed.
class ConstDataAccessor {
 public:
  // The unit may be null. It must outlive the accessor and all that are made from it.
  explicit ConstDataAccessor(const View::Unit* unit) noexcept : unit_(unit) {}

  // Keeps the tree alive, and shows it in the error for a missing unit.
  explicit ConstDataAccessor(std::shared_ptr<const View::Unit> owner) noexcept
      : owner_(std::move(owner)), unit_(owner_.get()) {}

  bool IsValid() const noexcept { return unit_ != nullptr; }

  // The element that Util::FindMapElement finds.
  ConstDataAccessor operator[](const NameKey& name) const;

  // Both throw Errors::EmptyAccessor when there is no unit.
  void EnsureUnitIsValid() const;
  const View::Unit& GetUnit() const;

  // Compares the units with their traits. Two accessors without a unit are equal.
  bool operator==(const ConstDataAccessor& other) const;

 private:
  std::shared_ptr<const View::Unit> owner_;
  const View::Unit* unit_;
  NameKey missingName_;
};

}  // namespace Por
