#pragma once

#include "common/error/error.h"

namespace Dml::Errors {

inline constexpr Common::ErrorCode DataStoreServiceMissing = 0xFC0031;

}  // namespace Dml::Errors
