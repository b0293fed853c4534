#pragma once

#include "por/model/fwd.h"
#include "por/model/name_key.h"

// The properties of a composite by name. Given a unit that is no composite, each function throws Errors::TypeMismatch.
// A property that is returned stays the composite's.
namespace Por::Util {

// Null when there is no such property.
const View::Property* FindProperty(const View::CompositeValue& composite, const NameKey& name);
const View::Property* FindProperty(const View::Unit& unit, const NameKey& name);
Construction::Property* FindProperty(Construction::Unit& unit, const NameKey& name);

bool HasProperty(const View::CompositeValue& composite, const NameKey& name);
bool HasProperty(const View::Unit& unit, const NameKey& name);

// These throw Errors::PropertyNotFound when there is no such property.
const View::Property& GetProperty(const View::CompositeValue& composite, const NameKey& name);
const View::Property& GetProperty(const View::Unit& unit, const NameKey& name);
Construction::Property& GetProperty(Construction::Unit& unit, const NameKey& name);
bool PropertyHasTrait(const View::CompositeValue& composite, const NameKey& propertyName, const NameKey& traitName);

// These replace a property of the same name. The last form adds a copy of `value`.
void AddProperty(Construction::Unit& unit, PropertyPtr property);
void AddProperty(Construction::Unit& unit, const NameKey& name, UnitPtr value, Construction::UnitFactory& factory);
void AddProperty(Construction::Unit& unit, const NameKey& name, const View::Unit& value,
                 Construction::UnitFactory& factory);

// An absent name is no error.
void DeleteProperty(Construction::Unit& unit, const NameKey& name);

}  // namespace Por::Util
