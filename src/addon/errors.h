#pragma once

#include "common/error/error.h"

namespace Core::Errors {

inline constexpr Common::ErrorCode NoAddonLoader = 0xC10001;

}  // namespace Core::Errors
