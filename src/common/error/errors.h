#pragma once

#include "common/error/error.h"

namespace Common::Errors {

// Stands in for an error whose record could not be allocated.
inline constexpr ErrorCode NoMemoryForError = 0xFFF2;

// An operation has failed for want of memory.
inline constexpr ErrorCode OutOfMemory = 0x40006;

}  // namespace Common::Errors
