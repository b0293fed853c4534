#pragma once

#include "common/error/error.h"

namespace Runtime::Errors {

inline constexpr Common::ErrorCode ComponentNotFound = 0xAC0002;
inline constexpr Common::ErrorCode PostOfficeServiceMissing = 0x17E000B;
inline constexpr Common::ErrorCode ObjectRegistryServiceMissing = 0x17E000E;
inline constexpr Common::ErrorCode MessageProcessorServiceMissing = 0x17E000F;
inline constexpr Common::ErrorCode ComponentInterfaceMissing = 0x17E0019;

}  // namespace Runtime::Errors
