#pragma once

#include "common/error/error.h"

// The errors of the stand-in components. The module gives them no meaning.
namespace Host::Errors {

inline constexpr Common::ErrorCode ReaderFailed = 0x7F00001;
inline constexpr Common::ErrorCode NewsAlreadyBeingRead = 0x7F00002;
inline constexpr Common::ErrorCode UnknownCommand = 0x7F00003;
inline constexpr Common::ErrorCode UnknownActivity = 0x7F00004;
inline constexpr Common::ErrorCode LogonRefused = 0x7F00005;
inline constexpr Common::ErrorCode NoOperationalProfile = 0x7F00006;
inline constexpr Common::ErrorCode RecordNotFound = 0x7F00007;
inline constexpr Common::ErrorCode InvalidCommand = 0x7F00008;

}  // namespace Host::Errors
