/*
 * Adds traits to the unit that a handle names. Text, view units and the units of other handles are
 * first made into owned units by the handle's factory, then passed to the UnitPtr overload, which
 * looks the owner up by its path each time.
 */
#include "por/handle/trait_accessor.h"

#include "common/text/utf.h"
#include "por/access/copy_unit.h"
#include "por/access/path_utils.h"
#include "por/access/traits.h"

namespace Por {

TraitAccessor& TraitAccessor::operator=(UnitPtr value) {
  Construction::Unit& owner = GetOwner();
  Util::AddTrait(owner, name_, std::move(value), GetFactory());
  return *this;
}

TraitAccessor& TraitAccessor::operator=(const View::Unit& value) {
  return *this = Util::CopyUnit(value, GetFactory());
}

TraitAccessor& TraitAccessor::operator=(const char* text) {
  return *this = GetFactory().CreateString(Common::MakeUtf16String(text));
}

TraitAccessor& TraitAccessor::operator=(const Unit& value) {
  // Holding the shared pointer keeps the source's tree alive while it is copied.
  if (const std::shared_ptr<const View::Unit> unit = value.GetShared()) {
    *this = *unit;
  }
  return *this;
}

Construction::Unit& TraitAccessor::GetOwner() const {
  Construction::Unit* const root = owner_.GetRoot();
  if (root == nullptr) {
    throw EmptyUnitTraitAccess(name_, owner_.GetPath());
  }
  Construction::Unit* const unit = Util::FindUnitAtPath(owner_.GetPath(), *root);
  if (unit == nullptr) {
    throw UnitMissingTraitAccess(name_, owner_.GetPath());
  }
  return *unit;
}

}  // namespace Por
