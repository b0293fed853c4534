#include "por/model/typed_value.h"

#include <cstdint>

#include "por/model/visit.h"

namespace Por::Util::Detail {

template <typename T>
ValueTypeIndex TypedAccess<T>::Get(const View::Unit& unit, FoundValue<T>& found) {
  return VisitKind<KindOfType<T>>(unit, [&](const View::TypedValue<T>& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      found = value.GetValue();
    } else {
      found = &value.GetValue();
    }
  });
}

template <typename T>
void TypedAccess<T>::Set(Modification::Unit& unit, const T& value) {
  const auto set = [&](Modification::TypedValue<T>& target) { target.SetValue(value); };
  if (VisitKind<KindOfType<T>>(unit, set) != KindOfType<T>) {
    ThrowTypeMismatchError();
  }
}

template struct TypedAccess<bool>;
template struct TypedAccess<std::uint8_t>;
template struct TypedAccess<std::int8_t>;
template struct TypedAccess<std::uint16_t>;
template struct TypedAccess<std::int16_t>;
template struct TypedAccess<std::uint32_t>;
template struct TypedAccess<std::int32_t>;
template struct TypedAccess<std::uint64_t>;
template struct TypedAccess<std::int64_t>;
template struct TypedAccess<double>;
template struct TypedAccess<Blob>;
template struct TypedAccess<Common::Guid>;
template struct TypedAccess<Common::String>;
template struct TypedAccess<Common::Error>;

}  // namespace Por::Util::Detail
