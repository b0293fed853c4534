#pragma once

#include <cstddef>

#include "por/model/fwd.h"

// Hashes that agree with equality: units that AreUnitsEqual, or values that AreValuesEqual, hash alike. They let a
// search among many units compare only those that may be equal.
namespace Por::Util {

// The value and the names of the traits; the traits' values take no part, for sets of traits are equal when each
// includes the other, whatever number of equal traits either holds.
std::size_t HashUnit(const View::Unit& unit);

// The value alone, as AreValuesEqual sees it: the unit's own traits take no part, those of nested units do.
std::size_t HashValue(const View::Unit& unit);

}  // namespace Por::Util
