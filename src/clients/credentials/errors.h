#pragma once

#include "common/error/error.h"

namespace AccessManagement::Errors {

// These three have the host's error as their cause.
inline constexpr Common::ErrorCode RecordAccessFailed = 0x2760002;
inline constexpr Common::ErrorCode CredentialsAccessFailed = 0x2760003;
inline constexpr Common::ErrorCode UserContextNotResolved = 0x2760004;

inline constexpr Common::ErrorCode PersistentProfileIdInvalid = 0x2760006;
inline constexpr Common::ErrorCode ProfileIdMissing = 0x2760007;
inline constexpr Common::ErrorCode TemporaryProfileIdInvalid = 0x2760008;

}  // namespace AccessManagement::Errors
