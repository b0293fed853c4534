#pragma once

#include <exception>

#include "common/error/error.h"

namespace Vorel::Zat {

// Common::Errors::OutOfMemory for std::bad_alloc, else Errors::ProviderFailed with the exception's text.
Common::Error MakeExceptionError(const std::exception& exception, const Common::ErrorLocation& location) noexcept;

// The guard of everything that the host calls. Gives what `operation` throws as an error: a Common::Error as it is, a
// standard exception as above. Anything else, such as the cancellation of the thread, passes through.
template <typename Operation>
Common::Error CatchAsError(const Common::ErrorLocation& location, Operation operation) {
  try {
    return operation();
  } catch (const Common::Error& error) {
    return error;
  } catch (const std::exception& exception) {
    return MakeExceptionError(exception, location);
  }
}

}  // namespace Vorel::Zat
