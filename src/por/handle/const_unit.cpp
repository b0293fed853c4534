/*
 * Implements a read-only handle to a unit, made of a shared root slot, a path and a factory.
 * Indexing only builds a longer path on the same slot; the tree is searched when Find runs, which
 * Get, GetShared and Copy rely on. Since handles share the slot, a new root set through one is
 * seen by the others at their next lookup.
 */
#include "por/handle/const_unit.h"

#include <string_view>
#include <utility>

#include "common/error/make_error.h"
#include "common/text/format.h"
#include "common/text/utf.h"
#include "por/access/copy_unit.h"
#include "por/access/path_utils.h"
#include "por/model/basic_operations.h"
#include "por/model/errors.h"

namespace Por {

using Common::MessageKey;

// These helpers return the error and leave throwing to the caller, as Get does. A failed
// conversion has a code of its own, apart from the Missing that the others use.
Common::Error MakeFailedToConvertError(Common::StringView path) {
  return {Errors::BadCast, Common::Format(u"Failed to convert unit at '{0}'", path), QUARRIN_HERE};
}

Common::Error EmptyUnitTraitAccess(const NameKey& traitName, Common::StringView path) {
  return Common::MakeError(Errors::Missing, MessageKey::TraitOfEmptyUnit, QUARRIN_HERE, traitName.GetName(), path);
}

Common::Error UnitMissingTraitAccess(const NameKey& traitName, Common::StringView path) {
  return Common::MakeError(Errors::Missing, MessageKey::TraitUnitMissing, QUARRIN_HERE, traitName.GetName(), path);
}

Common::Error UnitMissingPropertyAccess(Common::StringView path) {
  return Common::MakeError(Errors::Missing, MessageKey::PropertyUnitMissing, QUARRIN_HERE, path);
}

Common::Error MatchTraitPatternNullPointer(Common::StringView path) {
  return Common::MakeError(Errors::Missing, MessageKey::NullTraitPattern, QUARRIN_HERE, path);
}

ConstUnit::ConstUnit(std::shared_ptr<const View::Unit> root) : ConstUnit(GetViewUnitFactory()) {
  slot_->SetRoot(std::move(root));
}

ConstUnit::ConstUnit(Construction::UnitFactory* factory)
    : slot_(std::make_shared<Detail::RootSlot>()), factory_(factory) {}

// `path` replaces the relative's path rather than extending it, so callers pass the full path from
// the root.
ConstUnit::ConstUnit(const ConstUnit& relative, Common::String path, Construction::UnitFactory* factory)
    : slot_(relative.slot_), path_(std::move(path)), factory_(factory) {}

ConstUnit::ConstUnit(const ConstUnit& relative, Common::String path)
    : ConstUnit(relative, std::move(path), relative.factory_) {}

ConstUnit::ConstUnit(const ConstUnit& parent, const NameKey& name)
    : ConstUnit(parent, Util::AppendPropertyToPath(parent.path_, name)) {}

ConstUnit ConstUnit::operator[](const char* text) const {
  // Text that starts with a separator is appended as a path; other text is taken whole as one
  // property name. The cast keeps bytes from 0x80 up from turning negative where char is signed.
  if (Util::IsPathSeparator(static_cast<unsigned char>(*text))) {
    return {*this, path_ + Common::MakeUtf16String(text)};
  }
  return {*this, NameKey(std::string_view(text))};
}

bool ConstUnit::Has(const char* text) const {
  return (*this)[text].Exists();
}

const View::Unit& ConstUnit::Get() const {
  const View::Unit* const unit = Find();
  if (unit == nullptr) {
    throw UnitMissingPropertyAccess(path_);
  }
  return *unit;
}

std::shared_ptr<const View::Unit> ConstUnit::GetShared() const {
  const View::Unit* const unit = Find();
  // The pointer leads to the nested unit but shares ownership of the root, so holding it keeps the
  // whole tree alive.
  return unit != nullptr ? std::shared_ptr<const View::Unit>(slot_->GetRoot(), unit) : nullptr;
}

UnitPtr ConstUnit::Copy() const {
  // A handle without a root copies to null, whereas a root without a unit at the path makes Get
  // throw.
  if (!slot_->GetRoot()) {
    return nullptr;
  }
  const View::Unit& unit = Get();
  return Util::CopyUnit(unit, GetFactory());
}

Construction::UnitFactory& ConstUnit::GetFactory() const {
  return RequireUnitFactory(factory_);
}

// Changes the root for every handle on this slot, but the path of this one alone. The arguments
// come by value, so copying them happens before this noexcept body.
void ConstUnit::ResetRoot(std::shared_ptr<Construction::Unit> root, Common::String path) noexcept {
  slot_->SetModifiableRoot(std::move(root));
  path_ = std::move(path);
}

void ConstUnit::Rebind(const ConstUnit& other) {
  // The path goes first because copying it may throw; the slot is then still the old one. The
  // factory is left as it was.
  path_ = other.path_;
  slot_ = other.slot_;
}

// Gives a bare pointer that does not keep the tree alive, and null both without a root and when
// the path leads nowhere.
const View::Unit* ConstUnit::Find() const {
  const std::shared_ptr<const View::Unit>& root = slot_->GetRoot();
  return root ? Util::FindUnitAtPath(path_, *root) : nullptr;
}

}  // namespace Por
