#pragma once

#include "common/error/error.h"

namespace Core::Errors {

inline constexpr Common::ErrorCode EmptyTokenSeparator = 0xE60001;
inline constexpr Common::ErrorCode NoTokenSeparator = 0xE60002;

}  // namespace Core::Errors
