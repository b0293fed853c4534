#pragma once

#include "por/model/fwd.h"

// Equality of units. Values of different kinds are unequal, a NaN equals nothing, and errors are equal when
// CompareErrors says so.
namespace Por::Util {

// Values and traits. A unit always equals itself.
bool AreUnitsEqual(const View::Unit& left, const View::Unit& right);

// Ignores the traits of the two units themselves, but not those of the units nested in them.
bool AreValuesEqual(const View::Unit& left, const View::Unit& right);

bool ArraysEqual(const View::ArrayValue& left, const View::ArrayValue& right);
bool CompositesEqual(const View::CompositeValue& left, const View::CompositeValue& right);

// Whether every trait of `part` is matched in `whole` by one of the same name with an equal unit.
bool AreTraitsIncluded(const View::Unit& part, const View::Unit& whole);

// Whether the traits of each are included in those of the other.
bool AreTraitsEqual(const View::Unit& left, const View::Unit& right);

}  // namespace Por::Util
