#pragma once

#include <stdexcept>

#include "common/error/error.h"

namespace Host {

// The command line or the network file is wrong. The text says what and where.
class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace Errors {

inline constexpr Common::ErrorCode Interrupted = 0x7F20001;
inline constexpr Common::ErrorCode NoProtector = 0x7F20002;

}  // namespace Errors
}  // namespace Host
