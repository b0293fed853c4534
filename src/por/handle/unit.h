#pragma once

#include <memory>
#include <utility>

#include "por/handle/const_unit.h"

namespace Por {

namespace Detail {
class ValueConstraint;
}

// Asks for a handle whose root is a new, empty composite.
struct CompositeTag {};

// A handle through which the unit at its path can also be placed, replaced and removed. A change made through one
// handle is seen by all its copies and children. For traits, see TraitAccessor.
//
//   Unit pattern;
//   pattern["Owner"]["Name"].Set(pattern.GetFactory().CreateString(name));
class Unit : public ConstUnit {
 public:
  class TraitsPart;

  // These three build with the host's default factory. The first has no root until something is set.
  Unit();
  explicit Unit(UnitPtr root);
  explicit Unit(CompositeTag);

  // A property of `parent`.
  Unit(const Unit& parent, const NameKey& name);

  // A text that begins with '.' is a path below `parent`; any other names a property.
  Unit(const Unit& parent, const char* text);

  Unit(const Unit&) = default;
  ~Unit() = default;

  // Writes through the handle, so containers of handles must not assign their elements.
  //
  // Below the root, places a copy of the other's unit, or removes its own when the other does not exist. A handle of
  // the root instead becomes a copy of the other handle, or does Reset when the other does not exist.
  Unit& operator=(const Unit& other);

  Unit operator[](const char* text) const { return {*this, text}; }
  Unit operator[](const NameKey& name) const { return {*this, name}; }

  // As in ConstUnit, but modifiable, and so blind to trait steps.
  Construction::Unit& Get() const;
  std::shared_ptr<Construction::Unit> GetShared() const;

  // With the empty path, `unit` becomes the root, and null leaves none. Otherwise a copy is placed as
  // Util::PutUnitInLocation does, and null throws Errors::NullUnit. A failure changes nothing.
  void Set(UnitPtr unit);

  template <typename Derived>
  void SetTyped(std::unique_ptr<Derived> unit) {
    Set(std::move(unit));
  }

  // Does nothing for the root or a missing unit.
  void Remove();

  // Both replace the root for the whole family, and the path for this handle alone.
  void Reset() noexcept { SetRoot(nullptr, {}); }
  void SetRoot(std::shared_ptr<Construction::Unit> root, Common::String path) noexcept;

  // Lets the constraint, which stays the caller's, write itself here. Null throws Errors::Missing.
  void ApplyConstraint(const Detail::ValueConstraint* constraint);

 private:
  Construction::Unit* FindModifiable() const;
  void PlaceCopyOf(const View::Unit& unit);
};

// The traits part of a handle that may change its tree.
class Unit::TraitsPart : public ConstUnit::TraitsPart {
 public:
  explicit TraitsPart(const Unit& handle) : ConstUnit::TraitsPart(handle) {}

  // Null when the handle has none.
  Construction::Unit* GetRoot() const noexcept { return GetSlot().GetModifiableRoot().get(); }
};

}  // namespace Por
