#pragma once

#include "por/model/fwd.h"

// The order of units. Every comparison gives -1, 0 or 1; values of different kinds order by kind.
//
// It is no strict weak order: a NaN compares as 1 in both directions, and the order of composites is not transitive.
// Never hand it to a standard sort, search or set.
namespace Por::Util {

// Values first, then traits. A unit always equals itself.
int CompareUnits(const View::Unit& left, const View::Unit& right);
bool IsUnitLess(const View::Unit& left, const View::Unit& right);

// Ignores the traits of the two units themselves, but not those of the units nested in them.
int CompareValues(const View::Unit& left, const View::Unit& right);

// By the first trait on each side that the other side lacks; a side without one comes first.
int CompareTraits(const View::Unit& left, const View::Unit& right);

// By size, then element by element.
int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right);

// By the first name on each side that the other side lacks; a side without one comes first. With the same names on both
// sides, by the first unequal property.
int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right);

}  // namespace Por::Util
