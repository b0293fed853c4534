#pragma once

#include "common/error/error.h"

namespace Msp::Agent::Errors {

inline constexpr Common::ErrorCode StoreDisabled = 0x2480014;

}  // namespace Msp::Agent::Errors
