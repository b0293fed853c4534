#pragma once

#include "common/error/error.h"

namespace Host::Errors {

// Wraps any of the others with the place where it happened.
inline constexpr Common::ErrorCode CannotRead = 0x7E0001;

inline constexpr Common::ErrorCode NotFound = 0x7E0002;

}  // namespace Host::Errors
