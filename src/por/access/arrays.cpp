/*
 * Reads, searches and extends array units. The plain getters and the processor form insist on an
 * array, while the others visit the unit with a callback that runs just for an array, so a result
 * set beforehand stands for other kinds. Element pointers and references lead into the unit's own
 * tree.
 */
#include "por/access/arrays.h"

#include <utility>

#include "por/compare/equality.h"
#include "por/model/null_unit.h"
#include "por/model/visitors.h"

namespace Por {
namespace {

template <typename Unit>
Unit* ElementOf(Unit& unit, std::size_t index) {
  // Stays null when the unit is no array, since the callback then does not run; an index that is
  // too large throws inside At instead.
  Unit* found = nullptr;
  VisitKind<ValueTypeIndex::Array>(unit,
                                   [&](auto& array) { At(array, index, [&](Unit& element) { found = &element; }); });
  return found;
}

}  // namespace

const View::ArrayValue& GetArrayValue(const View::Unit& unit) {
  return ExpectValue<ValueTypeIndex::Array>(unit);
}

Construction::ArrayValue& GetArrayValue(Construction::Unit& unit) {
  return ExpectValue<ValueTypeIndex::Array>(unit);
}

void ForEachArrayElement(const View::Unit& unit, ItemProcessor<const View::Unit>& processor) {
  View::ForEachArrayElementVisitor visitor(processor);
  unit.Accept(visitor);
}

const View::Unit* GetArrayElement(const View::Unit& unit, std::size_t index) {
  return ElementOf(unit, index);
}

Construction::Unit* GetArrayElement(Construction::Unit& unit, std::size_t index) {
  return ElementOf(unit, index);
}

std::size_t GetArraySize(const View::Unit& unit) {
  std::size_t size = 0;
  VisitKind<ValueTypeIndex::Array>(unit, [&](const View::ArrayValue& array) { size = array.GetSize(); });
  return size;
}

bool ArrayContainsUnit(const View::Unit& array, const View::Unit& wanted) {
  return AnyArrayElement(array, [&](const View::Unit& element) { return Util::AreUnitsEqual(wanted, element); });
}

bool ArrayContainsValue(const View::Unit& array, const View::Unit& wanted) {
  return AnyArrayElement(array, [&](const View::Unit& element) { return Util::AreValuesEqual(wanted, element); });
}

void AppendToArray(Construction::Unit& array, UnitPtr element) {
  // Checked before the kind, so a null element throws even when the target is no array and would
  // have dropped it.
  if (!element) {
    ThrowNullUnit(QUARRIN_HERE);
  }
  if (Construction::ArrayValue* const value = ValueCast<ValueTypeIndex::Array>(array)) {
    value->PushBack(std::move(element));
  }
}

}  // namespace Por
