#pragma once

#include <memory>
#include <utility>

#include "common/error/error.h"
#include "common/text/string.h"
#include "por/handle/root_slot.h"
#include "por/model/typed_value.h"
#include "por/model/unit.h"

namespace Por {

// The errors of the handles. All but the first have the code Errors::Missing.
Common::Error MakeFailedToConvertError(Common::StringView path);
Common::Error EmptyUnitTraitAccess(const NameKey& traitName, Common::StringView path);
Common::Error UnitMissingTraitAccess(const NameKey& traitName, Common::StringView path);
Common::Error UnitMissingPropertyAccess(Common::StringView path);
Common::Error MatchTraitPatternNullPointer(Common::StringView path);

// Names one unit of a shared tree by its path below the root. Copies and children of a handle share the root.
//
// The path is followed anew at every read, so a handle may name a unit that is not there. Every read, Exists and Has
// included, lets the errors of Util::FindUnitAtPath pass: a missing trait, an index beyond an array.
class ConstUnit {
 public:
  class TraitsPart;

  // The root may be null. The factory is the host's default one.
  explicit ConstUnit(std::shared_ptr<const View::Unit> root);

  // A handle without a root. The factory is borrowed; when it is null, whatever first needs it throws.
  explicit ConstUnit(Construction::UnitFactory* factory);

  // Another unit of the tree of `relative`; `path` starts at the root.
  ConstUnit(const ConstUnit& relative, Common::String path, Construction::UnitFactory* factory);

  // A property of `parent`.
  ConstUnit(const ConstUnit& parent, const NameKey& name);

  // There is no moved-from state: a handle always has a slot.
  ConstUnit(const ConstUnit&) = default;
  ConstUnit& operator=(const ConstUnit&) = default;
  ~ConstUnit() = default;

  // A text that begins with '.' or '^' is a path below this unit; any other names a property.
  ConstUnit operator[](const char* text) const;
  ConstUnit operator[](const NameKey& name) const { return {*this, name}; }

  bool Exists() const { return Find() != nullptr; }
  explicit operator bool() const { return Exists(); }

  // Whether (*this)[text] exists.
  bool Has(const char* text) const;

  // Throws Errors::Missing when the unit does not exist.
  const View::Unit& Get() const;

  // Keeps the present root alive, whatever becomes of the handles. Null when the unit does not exist.
  std::shared_ptr<const View::Unit> GetShared() const;

  // Null when there is no root; otherwise throws as Get does.
  UnitPtr Copy() const;

  // A missing unit, or one of another kind, throws Errors::BadCast with the reason as its cause.
  template <PlainType T>
  T GetAs() const {
    try {
      return Util::GetUnitValue<T>(Get());
    } catch (const Common::Error& error) {
      throw MakeFailedToConvertError(path_).WithCause(error);
    }
  }

  const Common::String& GetPath() const noexcept { return path_; }

  // Throws Errors::Missing when the handle has none.
  Construction::UnitFactory& GetFactory() const;

 protected:
  // Shares the slot and the factory of `relative`.
  ConstUnit(const ConstUnit& relative, Common::String path);

  Detail::RootSlot& GetSlot() const noexcept { return *slot_; }

  // Replaces the root for every handle of the family, and the path for this one.
  void ResetRoot(std::shared_ptr<Construction::Unit> root, Common::String path) noexcept;

  // Leaves this handle's family for that of `other`, and takes its path. The factory stays.
  void Rebind(const ConstUnit& other);

 private:
  const View::Unit* Find() const;

  std::shared_ptr<Detail::RootSlot> slot_;
  Common::String path_;
  Construction::UnitFactory* factory_;
};

// What an accessor of traits needs of a handle: its root, its path and its factory, as they are when the part is made.
class ConstUnit::TraitsPart {
 public:
  explicit TraitsPart(const ConstUnit& handle) : handle_(handle, handle.path_) {}

  // Moves to `path` below the root of `handle`. The factory stays.
  void Rebind(const ConstUnit& handle, Common::String path) { handle_.Rebind(ConstUnit(handle, std::move(path))); }

  const Common::String& GetPath() const noexcept { return handle_.GetPath(); }
  Construction::UnitFactory& GetFactory() const { return handle_.GetFactory(); }

 protected:
  const Detail::RootSlot& GetSlot() const noexcept { return handle_.GetSlot(); }

 private:
  ConstUnit handle_;
};

}  // namespace Por
