#pragma once

#include "common/error/error.h"

// Each folder of the host has an area of its own: 0x7F0 the components, 0x7F1 the drivers, 0x7F2 the program.
namespace Host::Errors {

// Wraps any of the others with the place where it happened.
inline constexpr Common::ErrorCode CannotRead = 0x7F10001;

inline constexpr Common::ErrorCode NotFound = 0x7F10002;
inline constexpr Common::ErrorCode AccessDenied = 0x7F10003;
inline constexpr Common::ErrorCode ServerUnreachable = 0x7F10004;
inline constexpr Common::ErrorCode ServerSilent = 0x7F10005;
inline constexpr Common::ErrorCode OtherFailure = 0x7F10006;
inline constexpr Common::ErrorCode NotSmb = 0x7F10007;
inline constexpr Common::ErrorCode NoFiles = 0x7F10008;
inline constexpr Common::ErrorCode NameNotSendable = 0x7F10009;

}  // namespace Host::Errors
