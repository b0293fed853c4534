/*
 * Writes to a tree that a family of handles shares through one slot. With the empty path a write
 * swaps the root in that slot; with a longer path PlaceCopyOf puts a copy below it, so the unit
 * passed to Set is then only a model.
 */
#include "por/handle/unit.h"

#include <string_view>

#include "common/text/utf.h"
#include "por/access/path_utils.h"
#include "por/handle/constraints.h"
#include "por/model/basic_operations.h"
#include "por/model/null_unit.h"

namespace Por {
namespace {

// The text must not be null, as its first character is read. From parent ".Owner", ".Name.First"
// gives ".Owner.Name.First", while "Name" goes through a NameKey as one property name.
Common::String MakeChildPath(const Common::String& parentPath, const char* text) {
  return *text == Util::PropertySeparator ? parentPath + Common::MakeUtf16String(text)
                                          : Util::AppendPropertyToPath(parentPath, NameKey(std::string_view(text)));
}

}  // namespace

Unit::Unit() : ConstUnit(GetViewUnitFactory()) {}

Unit::Unit(UnitPtr root) : Unit() {
  Set(std::move(root));
}

Unit::Unit(CompositeTag) : Unit() {
  Set(GetFactory().CreateComposite());
}

Unit::Unit(const Unit& parent, const NameKey& name) : ConstUnit(parent, name) {}

Unit::Unit(const Unit& parent, const char* text) : ConstUnit(parent, MakeChildPath(parent.GetPath(), text)) {}

Unit& Unit::operator=(const Unit& other) {
  const bool isRoot = GetPath().empty();
  if (!other.Exists()) {
    isRoot ? Reset() : Remove();
  } else if (isRoot) {
    // Only this handle moves to the other's tree: copies and children made earlier keep the old
    // slot and do not see the assignment.
    Rebind(other);
  } else if (const Construction::Unit* const unit = other.FindModifiable()) {
    PlaceCopyOf(*unit);
  } else {
    Set(GetFactory().CreateComposite());
  }
  return *this;
}

Construction::Unit& Unit::Get() const {
  Construction::Unit* const unit = FindModifiable();
  if (unit == nullptr) {
    throw UnitMissingPropertyAccess(GetPath());
  }
  return *unit;
}

std::shared_ptr<Construction::Unit> Unit::GetShared() const {
  Construction::Unit* const unit = Exists() ? FindModifiable() : nullptr;
  return unit != nullptr ? std::shared_ptr<Construction::Unit>(GetSlot().GetModifiableRoot(), unit) : nullptr;
}

void Unit::Set(UnitPtr unit) {
  if (GetPath().empty()) {
    GetSlot().SetModifiableRoot(std::move(unit));
  } else if (unit) {
    PlaceCopyOf(*unit);
  } else {
    ThrowNullUnit(QUARRIN_HERE);
  }
}

void Unit::Remove() {
  if (const auto& root = GetSlot().GetModifiableRoot(); root && Exists()) {
    Util::RemoveUnitAtPath(*root, GetPath());
  }
}

void Unit::SetRoot(std::shared_ptr<Construction::Unit> root, Common::String path) noexcept {
  ResetRoot(std::move(root), std::move(path));
}

void Unit::ApplyConstraint(const Detail::ValueConstraint* constraint) {
  if (constraint == nullptr) {
    throw MatchTraitPatternNullPointer(GetPath());
  }
  constraint->Apply(*this);
}

Construction::Unit* Unit::FindModifiable() const {
  const auto& root = GetSlot().GetModifiableRoot();
  return root ? Util::FindUnitAtPath(GetPath(), *root) : nullptr;
}

void Unit::PlaceCopyOf(const View::Unit& unit) {
  Detail::RootSlot& slot = GetSlot();
  // The slot may still be without a root, so the root that comes back is stored in it. This
  // happens only once the call has returned, so a throw leaves the slot with the root it had.
  slot.SetModifiableRoot(Util::PutUnitInLocation(slot.GetModifiableRoot(), unit, GetPath(), GetFactory()));
}

}  // namespace Por
