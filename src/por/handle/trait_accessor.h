#pragma once

#include <utility>

#include "por/handle/unit.h"

namespace Por {

// Names a trait of the unit of a handle. Assigning to it adds a trait of that name; as everywhere, that never replaces
// one.
//
//   TraitAccessor(pattern, "Is") = "InstanceManagement::Instance";
class TraitAccessor {
 public:
  TraitAccessor(const Unit& owner, NameKey name) : owner_(owner), name_(std::move(name)) {}
  TraitAccessor(const Unit::TraitsPart& owner, NameKey name) : owner_(owner), name_(std::move(name)) {}

  TraitAccessor(const TraitAccessor&) = default;
  TraitAccessor& operator=(const TraitAccessor&) = delete;
  ~TraitAccessor() = default;

  // Each throws as GetOwner does.
  TraitAccessor& operator=(UnitPtr value);
  TraitAccessor& operator=(const View::Unit& value);
  // A string; null counts as empty.
  TraitAccessor& operator=(const char* text);
  // Does nothing when the handle's unit does not exist.
  TraitAccessor& operator=(const Unit& value);

  // The unit that carries the trait. Throws Errors::Missing when it does not exist.
  Construction::Unit& GetOwner() const;

  Construction::UnitFactory& GetFactory() const { return owner_.GetFactory(); }

 private:
  Unit::TraitsPart owner_;
  NameKey name_;
};

}  // namespace Por
