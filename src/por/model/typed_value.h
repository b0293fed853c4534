#pragma once

#include <optional>
#include <type_traits>

#include "por/model/error_handler.h"
#include "por/model/fwd.h"
#include "por/model/types_mismatch.h"
#include "por/model/value_type_index.h"

// Reading and writing a unit as a C++ type. Nothing is converted: a byte is no dword, and nil is a mismatch like any
// other kind. A read allocates nothing, and a reference that it returns is valid as long as the unit's value, or the
// caller's fail-safe value.
namespace Por::Util {

// What a read does with a unit of another kind.
namespace TypeMismatchHandlers {

// Throws a ModuleError that names both kinds.
template <PlainType T>
struct Throw {
  [[noreturn]] Passed<T> operator()(ValueTypeIndex actual) const {
    Detail::ThrowTypeMismatchError(KindOfType<T>, actual);
  }
};

template <PlainType T>
struct ReturnFailSafeValue {
  Passed<T> operator()(ValueTypeIndex /*actual*/) const { return failSafe; }

  Passed<T> failSafe;
};

// Tells the error handler of a record and, if that returns, gives the fail-safe value.
template <PlainType T>
struct ReportError {
  Passed<T> operator()(ValueTypeIndex actual) const {
    handler.PropertyTypeMismatch(name, KindOfType<T>, actual);
    return failSafe;
  }

  const ErrorHandler& handler;
  const NameKey& name;
  Passed<T> failSafe;
};

}  // namespace TypeMismatchHandlers

// A copy of a scalar or a pointer to any other value; false when there is none.
template <typename T>
using FoundValue = std::conditional_t<std::is_arithmetic_v<T>, std::optional<T>, const T*>;

namespace Detail {

// Instantiated once, in the source file, for the fourteen plain types.
template <typename T>
struct TypedAccess {
  // Returns the kind of the unit.
  static ValueTypeIndex Get(const View::Unit& unit, FoundValue<T>& found);
  static void Set(Modification::Unit& unit, const T& value);
};

}  // namespace Detail

template <PlainType T>
FoundValue<T> FindUnitValue(const View::Unit& unit) {
  FoundValue<T> found{};
  Detail::TypedAccess<T>::Get(unit, found);
  return found;
}

template <PlainType T, typename Policy = TypeMismatchHandlers::Throw<T>>
Passed<T> GetUnitValue(const View::Unit& unit, Policy onMismatch = {}) {
  FoundValue<T> found{};
  const ValueTypeIndex actual = Detail::TypedAccess<T>::Get(unit, found);
  if (found) {
    return *found;
  }
  return onMismatch(actual);
}

// A unit of another kind stays as it is and throws a ModuleError that names no kinds.
template <PlainType T>
void SetUnitValue(Modification::Unit& unit, const T& value) {
  Detail::TypedAccess<T>::Set(unit, value);
}

}  // namespace Por::Util
