#pragma once

#include "common/error/error.h"

namespace Vorel::Errors {

inline constexpr Common::ErrorCode ProtectorNotCreated = 0x133003C;
inline constexpr Common::ErrorCode ItemCannotBeProtected = 0x1330045;

}  // namespace Vorel::Errors
