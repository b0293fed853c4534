#pragma once

#include <cstdint>

#include "common/text/string.h"
#include "por/model/fwd.h"
#include "por/model/name_key.h"

// The traits of a unit by name. Testing for or removing an absent name is never an error.
namespace Por::Util {

bool HasAnyTrait(const View::Unit& unit);
bool HasTrait(const View::Unit& unit, const NameKey& name);

// Compares values only: the traits of `value`, and of the trait's own unit, take no part.
bool HasTraitWithValue(const View::Unit& unit, const NameKey& name, const View::Unit& value);

// The same for a value that is a string.
bool HasTraitWithText(const View::Unit& unit, const NameKey& name, Common::StringView text);

// Looks at the unit and at its properties to any depth, but not into arrays or the values of traits.
bool HasTraitRecursive(const View::Unit& unit, const NameKey& name);

// Whether the unit carries the trait "EmptyDiff".
bool IsEmptyDiff(const View::Unit& unit);

// The value of the only trait of that name. Throws Errors::TraitNotFound or Errors::TraitNotUnique.
const View::Unit& GetUniqueTraitByName(const View::Unit& unit, const NameKey& name);

// Never replaces: traits of one name with different values stand side by side, and an equal one is dropped.
void AddTrait(Construction::Unit& unit, const NameKey& name, UnitPtr value, Construction::UnitFactory& factory);

// Adds a trait whose value is nil.
void AddFlagTrait(Construction::Unit& unit, const NameKey& name, Construction::UnitFactory& factory);

// Both return the number of traits removed. The recursive form enters arrays and composites, not trait values.
std::uint32_t RemoveTrait(Construction::Unit& unit, const NameKey& name);
std::uint32_t RemoveTraitRecursive(Construction::Unit& unit, const NameKey& name);

// Adds a copy of each trait of `source`, which must be another unit than `destination`.
void CopyTraits(const View::Unit& source, Construction::Unit& destination, Construction::UnitFactory& factory);

// The same, but skips a trait for which `destination` answers HasTraitWithValue.
void CopyChangedTraits(const View::Unit& source, Construction::Unit& destination, Construction::UnitFactory& factory);

}  // namespace Por::Util
