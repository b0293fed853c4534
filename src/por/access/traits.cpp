/*
 * Answers questions about a unit's traits by walking them with a callback whose true result means
 * found. Additions all end in AddTrait, which has the factory make the trait; the copying
 * functions hand it a CopyUnit of each value. Removal works on one unit, and the recursive form
 * repeats it on each unit that its explorer reaches.
 */
#include "por/access/traits.h"

#include <utility>

#include "por/access/base_unit_explorer.h"
#include "por/access/copy_unit.h"
#include "por/compare/equality.h"
#include "por/model/typed_value.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

class TraitRemover final : public Construction::BaseUnitExplorer {
 public:
  explicit TraitRemover(const NameKey& name) : name_(name) {}

  using BaseUnitExplorer::Process;

  // Strips the unit itself, then Accept leads back here for the units nested in it. False keeps
  // the walk going, so siblings are handled too.
  bool Process(Construction::Unit& unit) override {
    count_ += RemoveTrait(unit, name_);
    unit.Accept(*this);
    return false;
  }

  std::uint32_t GetCount() const { return count_; }

 private:
  // Refers to the caller's key, which must outlive the remover.
  const NameKey& name_;
  std::uint32_t count_ = 0;
};

void AddCopyOf(const View::Trait& trait, Construction::Unit& destination, Construction::UnitFactory& factory) {
  AddTrait(destination, trait.GetName(), CopyUnit(trait.GetValue(), factory), factory);
}

}  // namespace

bool HasAnyTrait(const View::Unit& unit) {
  return ForEach(unit.GetTraits(), [](const View::Trait&) { return true; });
}

bool HasTrait(const View::Unit& unit, const NameKey& name) {
  return ForEachNamed(unit.GetTraits(), name, [](const View::Trait&) { return true; });
}

bool HasTraitWithValue(const View::Unit& unit, const NameKey& name, const View::Unit& value) {
  return ForEachNamed(unit.GetTraits(), name,
                      [&](const View::Trait& trait) { return AreValuesEqual(trait.GetValue(), value); });
}

bool HasTraitWithText(const View::Unit& unit, const NameKey& name, Common::StringView text) {
  return ForEachNamed(unit.GetTraits(), name, [&](const View::Trait& trait) {
    // Null for a value of another kind, which then counts as no match and not as an error.
    const Common::String* const value = FindUnitValue<Common::String>(trait.GetValue());
    return value != nullptr && *value == text;
  });
}

bool HasTraitRecursive(const View::Unit& unit, const NameKey& name) {
  if (HasTrait(unit, name)) {
    return true;
  }
  // Stays false for a unit that is no composite, because the callback is then not called.
  bool found = false;
  VisitKind<ValueTypeIndex::Composite>(unit, [&](const View::CompositeValue& composite) {
    found = ForEach(composite,
                    [&](const View::Property& property) { return HasTraitRecursive(property.GetValue(), name); });
  });
  return found;
}

bool IsEmptyDiff(const View::Unit& unit) {
  return HasTrait(unit, "EmptyDiff");
}

void AddTrait(Construction::Unit& unit, const NameKey& name, UnitPtr value, Construction::UnitFactory& factory) {
  unit.GetTraits().Add(factory.CreateTrait(name, std::move(value)));
}

void AddFlagTrait(Construction::Unit& unit, const NameKey& name, Construction::UnitFactory& factory) {
  AddTrait(unit, name, factory.CreateNil(), factory);
}

std::uint32_t RemoveTrait(Construction::Unit& unit, const NameKey& name) {
  return unit.GetTraits().Remove(name);
}

std::uint32_t RemoveTraitRecursive(Construction::Unit& unit, const NameKey& name) {
  TraitRemover remover(name);
  // Starting with Process and not with Accept includes the traits of the top unit in the removal
  // and in the count.
  remover.Process(unit);
  return remover.GetCount();
}

void CopyTraits(const View::Unit& source, Construction::Unit& destination, Construction::UnitFactory& factory) {
  ForEach(source.GetTraits(), [&](const View::Trait& trait) { AddCopyOf(trait, destination, factory); });
}

void CopyChangedTraits(const View::Unit& source, Construction::Unit& destination, Construction::UnitFactory& factory) {
  ForEach(source.GetTraits(), [&](const View::Trait& trait) {
    // Name and value must both match to skip a trait: a destination with "Is" = A that receives
    // "Is" = B ends up with both.
    if (!HasTraitWithValue(destination, trait.GetName(), trait.GetValue())) {
      AddCopyOf(trait, destination, factory);
    }
  });
}

}  // namespace Por::Util
