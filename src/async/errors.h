#pragma once

#include "common/error/error.h"

namespace Async::Errors {

inline constexpr Common::ErrorCode PendingJobEmpty = 0xF90001;
inline constexpr Common::ErrorCode Cancelled = 0xF90002;
inline constexpr Common::ErrorCode StepsFinished = 0xF90003;
inline constexpr Common::ErrorCode JobFailed = 0xF90004;
inline constexpr Common::ErrorCode OperationThrewError = 0xF90006;
inline constexpr Common::ErrorCode OperationThrewStdException = 0xF90007;
inline constexpr Common::ErrorCode OperationThrewUnknownException = 0xF90008;
inline constexpr Common::ErrorCode DetachedJobFailed = 0xF90009;
inline constexpr Common::ErrorCode SynchronousActionFailed = 0xF9000B;
inline constexpr Common::ErrorCode NullHandler = 0xF90015;

// Only the host makes these. The first two end a run in a way that is not worth reporting; the others end a sequence,
// or a cyclic one, as a success.
inline constexpr Common::ErrorCode QuietEnd = 0xF9000A;
inline constexpr Common::ErrorCode OtherQuietEnd = 0xF90017;
inline constexpr Common::ErrorCode SequenceBreak = 0xF9000E;
inline constexpr Common::ErrorCode CycleBreak = 0xF9000F;

}  // namespace Async::Errors
