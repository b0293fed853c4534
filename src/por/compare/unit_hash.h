#pragma once

#include <cstddef>

#include "por/model/fwd.h"

// Hashes that agree with equality: units that AreUnitsEqual, or values that AreValuesEqual, hash alike; and since units
// that compare as 0 are equal, so do they. They let a search among many units compare only those that may be equal.
//
// Each takes in the whole tree below it, traits included, but takes the hash of a trait from the trait.
namespace Por::Util {

// The value and the traits. Sets of traits are equal when each includes the other, so neither their order nor an equal
// trait held twice changes the hash.
std::size_t HashUnit(const View::Unit& unit);

// The value alone, as AreValuesEqual sees it: the unit's own traits take no part, those of nested units do.
std::size_t HashValue(const View::Unit& unit);

// The name and the unit, as View::Trait::GetHash answers it. The traits below it give their own hashes.
std::size_t HashTrait(const NameKey& name, const View::Unit& value);

}  // namespace Por::Util
