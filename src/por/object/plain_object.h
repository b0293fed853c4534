#pragma once

#include <memory>
#include <string_view>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "por/access/const_data_accessor.h"
#include "por/model/error_handler.h"
#include "por/model/unit.h"

namespace Serialization {

// Marks the classes that are serialized as their unit.
class CategoryHolder {};

}  // namespace Serialization

namespace Por {

// The handler of every record that was given none. It throws a plain Common::Error for each report.
const ErrorHandler& GetThrowingErrorHandler() noexcept;

// Errors::BadCast, for a record that is not of the wanted class.
Common::Error MakeBadCastError(std::string_view fromType, std::string_view toType);

using DefaultValueCallback = const View::Unit* (*)();

// The state of a record, as one constructor hands it to another. The factory and the handler are borrowed; a null
// handler stands for the throwing one.
struct BaseObjectData {
  // No unit and no factory.
  BaseObjectData() noexcept = default;

  // The unit is both root and branch.
  BaseObjectData(UnitPtr unit, Construction::UnitFactory* unitFactory, const ErrorHandler* errorHandler = nullptr);

  // The same with a copy of the unit. Throws Errors::Missing without a factory.
  BaseObjectData(const View::Unit& unit, Construction::UnitFactory* unitFactory,
                 const ErrorHandler* errorHandler = nullptr);

  // A record that is a part of another: `unit` lies inside `sharedRoot`.
  BaseObjectData(std::shared_ptr<Construction::Unit> sharedRoot, Construction::Unit* unit,
                 Construction::UnitFactory* unitFactory, const ErrorHandler* errorHandler = nullptr) noexcept;

  std::shared_ptr<Construction::Unit> root;
  Construction::Unit* branch = nullptr;
  Construction::UnitFactory* factory = nullptr;
  const ErrorHandler* handler = &GetThrowingErrorHandler();
  DefaultValueCallback defaultValue = nullptr;
};

class PlainObject : public Common::NonCopyable {};

// The base of every record: a typed face over a composite, its branch, somewhere in a shared tree.
//
// A record is a reference to its unit. Copies share the tree and see each other's changes, a const record can still
// change it, and none of that is synchronized. Only CloneBranch gives an independent unit.
class BaseObject : public PlainObject, public ::Serialization::CategoryHolder {
 public:
  // Has no unit until another record is assigned to it.
  BaseObject() = default;
  explicit BaseObject(const BaseObjectData& data) noexcept;

  BaseObject(const BaseObject& other) noexcept : BaseObject(other.data_) {}
  BaseObject& operator=(const BaseObject& other) noexcept;
  ~BaseObject() override = default;

  virtual UnitPtr CloneBranch() const;

  // The unit of a fresh record of this class. The base asks the callback, and throws Errors::Missing without one.
  virtual const View::Unit* DefaultValue() const;

  // For making a record of another class over the same state.
  const BaseObjectData& GetData() const noexcept { return data_; }

  // Each throws Errors::Missing when the record has no such member.
  Construction::UnitFactory& Factory() const;
  Construction::Unit& Branch() const;
  const std::shared_ptr<Construction::Unit>& Root() const;
  const ErrorHandler& Handler() const;

  bool HasBranch() const noexcept { return data_.branch != nullptr; }

  // Keeps the whole tree alive.
  std::shared_ptr<Construction::Unit> GetSharedBranch() const;

  void SetDefaultValueCallback(DefaultValueCallback callback) noexcept { data_.defaultValue = callback; }

  // Whether there is a unit, and it lacks the trait "Nil" that marks a property as not yet given a value.
  static bool IsValueSet(const ConstDataAccessor& accessor);

 private:
  BaseObjectData data_;
};

namespace Util {

// Marks a property as set. An absent name is no error; a unit that is no composite throws Errors::TypeMismatch.
void ClearNilTrait(Construction::Unit& composite, const NameKey& name);

}  // namespace Util
}  // namespace Por
