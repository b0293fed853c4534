/*
 * Finds, adds and removes the properties of composites by name. Lookups end in FindIn and hand out
 * pointers into the composite, while the changing functions reach it through ExpectValue, which
 * throws for another kind. The AddProperty overloads build on one another: copy the value, wrap it
 * in a property, set the property.
 */
#include "por/access/properties.h"

#include <utility>

#include "por/access/copy_unit.h"
#include "por/access/traits.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

template <typename Composite>
ItemOf<Composite>* FindIn(Composite& composite, const NameKey& name) {
  // Stays null when Find has no property to hand to the callback.
  ItemOf<Composite>* found = nullptr;
  Find(composite, name, [&](ItemOf<Composite>& property) { found = &property; });
  return found;
}

}  // namespace

const View::Property* FindProperty(const View::CompositeValue& composite, const NameKey& name) {
  return FindIn(composite, name);
}

const View::Property* FindProperty(const View::Unit& unit, const NameKey& name) {
  const View::Property* found = nullptr;
  VisitExpected<ValueTypeIndex::Composite>(
      unit, [&](const View::CompositeValue& composite) { found = FindIn(composite, name); });
  return found;
}

Construction::Property* FindProperty(Construction::Unit& unit, const NameKey& name) {
  // Removing by path depends on the throw for a unit that is no composite, because it refuses
  // array elements that way.
  return FindIn(ExpectValue<ValueTypeIndex::Composite>(unit), name);
}

bool HasProperty(const View::CompositeValue& composite, const NameKey& name) {
  return FindProperty(composite, name) != nullptr;
}

bool HasProperty(const View::Unit& unit, const NameKey& name) {
  return FindProperty(unit, name) != nullptr;
}

bool PropertyHasTrait(const View::CompositeValue& composite, const NameKey& propertyName, const NameKey& traitName) {
  // The trait is looked up on the property's value, since traits belong to units.
  return HasTrait(GetProperty(composite, propertyName).GetValue(), traitName);
}

void AddProperty(Construction::Unit& unit, PropertyPtr property) {
  ExpectValue<ValueTypeIndex::Composite>(unit).Set(std::move(property));
}

void AddProperty(Construction::Unit& unit, const NameKey& name, UnitPtr value, Construction::UnitFactory& factory) {
  AddProperty(unit, factory.CreateProperty(name, std::move(value)));
}

void AddProperty(Construction::Unit& unit, const NameKey& name, const View::Unit& value,
                 Construction::UnitFactory& factory) {
  // The copy is finished before `unit` changes, so `value` may be a part of `unit` itself.
  AddProperty(unit, name, CopyUnit(value, factory), factory);
}

void DeleteProperty(Construction::Unit& unit, const NameKey& name) {
  ExpectValue<ValueTypeIndex::Composite>(unit).Remove(name);
}

}  // namespace Por::Util
