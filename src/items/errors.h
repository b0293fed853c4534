#pragma once

#include "common/error/error.h"

namespace Vorel::Errors {

inline constexpr Common::ErrorCode ProviderFailed = 0x14B0001;
inline constexpr Common::ErrorCode ParentNotResolved = 0x14B0012;
inline constexpr Common::ErrorCode ParentTypeNotSupported = 0x14B0015;

inline constexpr Common::ErrorCode FindChildNotSupported = 0x1C30005;
inline constexpr Common::ErrorCode NoItemIterator = 0x1C30006;

}  // namespace Vorel::Errors
