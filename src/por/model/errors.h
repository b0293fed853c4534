#pragma once

#include <utility>

#include "common/error/error.h"

namespace Por {

// The exception type of most failures of the unit tree. Some are thrown as a plain Common::Error, so catch that to see
// them all.
class ModuleError : public Common::Error {
 public:
  explicit ModuleError(Common::Error error) noexcept : Common::Error(std::move(error)) {}
};

namespace Errors {

using Common::ErrorCode;

// A required member, factory, root or path is missing.
inline constexpr ErrorCode Missing = 0xFA0001;
inline constexpr ErrorCode TypeMismatch = 0xFA000A;
inline constexpr ErrorCode NullUnit = 0xFA000B;
// A diff cannot be applied, or its arithmetic does not support the kinds.
inline constexpr ErrorCode MergeFailed = 0xFA000C;
inline constexpr ErrorCode PropertyNotFound = 0xFA000D;
inline constexpr ErrorCode MalformedPattern = 0xFA000E;
inline constexpr ErrorCode IndexOutOfRange = 0xFA000F;
inline constexpr ErrorCode AssignPropertyMissing = 0xFA0010;
inline constexpr ErrorCode AssignKindMismatch = 0xFA0011;
inline constexpr ErrorCode AssignTraitMissing = 0xFA0012;
// A unit cannot be read as the wanted type, or a record is not of the wanted class.
inline constexpr ErrorCode BadCast = 0xFA0018;
inline constexpr ErrorCode SerializationFailed = 0xFA0019;
inline constexpr ErrorCode DeserializationFailed = 0xFA001A;
inline constexpr ErrorCode NoUnitAtPath = 0xFA001B;
inline constexpr ErrorCode TraitNotUnique = 0xFA001C;
inline constexpr ErrorCode TraitNotFound = 0xFA001D;
inline constexpr ErrorCode EmptyAccessor = 0xFA0020;
inline constexpr ErrorCode MalformedRoute = 0xFA0021;

}  // namespace Errors
}  // namespace Por
