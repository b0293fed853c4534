/*
 * Looks a name up in a composite or in an array of key and value entries. Arrays are searched
 * entry by entry with HasKey, composites go to FindProperty, and the pointer returned borrows from
 * the tree that was passed in.
 */
#include "por/access/map_element.h"

#include "common/text/utf.h"
#include "por/access/kinds.h"
#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "por/model/visit.h"

namespace Por::Util {
namespace {

const View::Unit* ValueOrNull(const View::Property* property) {
  return property != nullptr ? &property->GetValue() : nullptr;
}

bool HasKey(const View::Unit& entry, const NameKey& name) {
  // An entry that is no composite, or has no "first", matches no name, not even the empty one.
  const View::Property* const key = IsComposite(entry) ? FindProperty(entry, "first") : nullptr;
  if (key == nullptr) {
    return false;
  }
  // A key that is no text counts as the empty one.
  const Common::String* const text = FindUnitValue<Common::String>(key->GetValue());
  return text != nullptr ? Common::ConvertToUtf8(*text) == name.GetName() : name.IsEmpty();
}

const View::Unit* FindEntryValue(const View::ArrayValue& entries, const NameKey& name) {
  const View::Unit* value = nullptr;
  ForEach(entries, [&](const View::Unit& entry) {
    if (!HasKey(entry, name)) {
      return false;
    }
    // The search ends here even without a "second"; the result is then null, and later entries
    // with the same key are not tried.
    value = ValueOrNull(FindProperty(entry, "second"));
    return true;
  });
  return value;
}

}  // namespace

const View::Unit* FindMapElement(const View::Unit* unit, const NameKey& name) {
  if (unit == nullptr) {
    return nullptr;
  }
  if (const View::ArrayValue* const entries = ValueCast<ValueTypeIndex::Array>(*unit)) {
    return FindEntryValue(*entries, name);
  }
  return IsComposite(*unit) ? ValueOrNull(FindProperty(*unit, name)) : nullptr;
}

}  // namespace Por::Util
