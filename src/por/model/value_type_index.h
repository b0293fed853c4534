#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/error/error.h"
#include "common/system/guid.h"
#include "common/text/string.h"

namespace Por {

// The kinds of value. The numbers are part of the byte form and order values of different kinds.
enum class ValueTypeIndex : std::int32_t {
  Nil,
  Boolean,
  Byte,
  SByte,
  Word,
  SWord,
  DWord,
  SDWord,
  QWord,
  SQWord,
  Double,
  Blob,
  Guid,
  String,
  Error,
  Array,
  Composite,
  None,  // No kind: what is left when a unit visits nothing.
};

inline constexpr std::size_t KindCount = static_cast<std::size_t>(ValueTypeIndex::None);

using Blob = std::vector<std::uint8_t>;

namespace Detail {

// The C++ types of the kinds from Boolean to Error, in kind order.
using PlainTypes = std::tuple<bool, std::uint8_t, std::int8_t, std::uint16_t, std::int16_t, std::uint32_t, std::int32_t,
                              std::uint64_t, std::int64_t, double, Blob, Common::Guid, Common::String, Common::Error>;

template <typename T, typename... Types>
constexpr ValueTypeIndex FindKind(std::type_identity<std::tuple<Types...>>) {
  auto kind = static_cast<std::int32_t>(ValueTypeIndex::Boolean);
  const bool found = ((std::is_same_v<T, Types> || (++kind, false)) || ...);
  return found ? static_cast<ValueTypeIndex>(kind) : ValueTypeIndex::None;
}

}  // namespace Detail

// The kind that holds a T, or None.
template <typename T>
inline constexpr ValueTypeIndex KindOfType = Detail::FindKind<T>(std::type_identity<Detail::PlainTypes>{});

// The type of one of the fourteen plain kinds: all but nil, array and composite.
template <typename T>
concept PlainType = (KindOfType<T> != ValueTypeIndex::None);

template <ValueTypeIndex Kind>
using TypeOfKind = std::tuple_element_t<static_cast<std::size_t>(Kind) - 1, Detail::PlainTypes>;

// How a plain value is passed and returned: scalars by value, the others by reference.
template <typename T>
using Passed = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

namespace Util {

// The name of a kind in messages, such as "dword". Anything that is no kind reads as its number.
Common::String GetKindName(ValueTypeIndex kind);

}  // namespace Util
}  // namespace Por
