/*
 * Answers questions about a unit's kind by comparing value type indexes, without reading the
 * values.
 */
#include "por/access/kinds.h"

#include "por/access/traits.h"
#include "por/model/visit.h"

namespace Por::Util {

bool IsSameKind(const View::Unit& left, const View::Unit& right) {
  return GetValueTypeIndex(left) == GetValueTypeIndex(right);
}

bool IsArray(const View::Unit& unit) {
  return GetValueTypeIndex(unit) == ValueTypeIndex::Array;
}

bool IsComposite(const View::Unit& unit) {
  return GetValueTypeIndex(unit) == ValueTypeIndex::Composite;
}

bool IsSearchableArray(const View::Unit& unit) {
  // The trait is looked up only for arrays, so other kinds answer false even when they carry it.
  return IsArray(unit) && HasTrait(unit, "Searchable");
}

}  // namespace Por::Util
