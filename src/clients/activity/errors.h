#pragma once

#include "common/error/error.h"

namespace Runtime::Errors {

inline constexpr Common::ErrorCode ActivityCompletionResultUnreadable = 0x1350027;
inline constexpr Common::ErrorCode ActivityPropertyNotInterpreted = 0x17E0001;

}  // namespace Runtime::Errors
