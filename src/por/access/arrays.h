#pragma once

#include <cstddef>

#include "por/model/item_processor.h"
#include "por/model/visit.h"

namespace Por {

// These three throw Errors::TypeMismatch for a unit that is no array.
const View::ArrayValue& GetArrayValue(const View::Unit& unit);
Construction::ArrayValue& GetArrayValue(Construction::Unit& unit);
void ForEachArrayElement(const View::Unit& unit, ItemProcessor<const View::Unit>& processor);

// The functions below take a unit of any other kind as having no elements.

// Null for a unit that is no array. An index beyond an array throws Errors::IndexOutOfRange.
const View::Unit* GetArrayElement(const View::Unit& unit, std::size_t index);
Construction::Unit* GetArrayElement(Construction::Unit& unit, std::size_t index);

std::size_t GetArraySize(const View::Unit& unit);

// Whether `predicate` holds for some element.
template <typename Predicate>
bool AnyArrayElement(const View::Unit& unit, Predicate predicate) {
  bool found = false;
  VisitKind<ValueTypeIndex::Array>(unit, [&](const View::ArrayValue& array) { found = ForEach(array, predicate); });
  return found;
}

// The first compares values and traits, the second values only.
bool ArrayContainsUnit(const View::Unit& array, const View::Unit& wanted);
bool ArrayContainsValue(const View::Unit& array, const View::Unit& wanted);

// A unit that is no array stays as it is, and `element` is dropped. A null element throws Errors::NullUnit.
void AppendToArray(Construction::Unit& array, UnitPtr element);

}  // namespace Por
