#pragma once

#include "common/error/error.h"

namespace FileManagement::Errors {

// Raised by the host's drivers for a drive without a medium.
inline constexpr Common::ErrorCode NotReady = 0x4000B;

inline constexpr Common::ErrorCode NoDriverForPath = 0x92001E;

}  // namespace FileManagement::Errors
