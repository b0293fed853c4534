/*
 * Turns the exception being handled into a Common::Error. DescribeCaughtError() sorts it by type
 * and passes it through a SafeOperationDescription to the caller's description, and DescribeOr()
 * supplies a fallback if that throws. TextDescription is one such description, built from fixed
 * texts.
 */
#include "async/operation_description.h"

#include "common/error/error_details.h"
#include "common/text/format.h"

namespace Async {
namespace {

// The fallback exists before `describe` runs, so a failure there, such as running out of memory,
// only has to return it.
template <typename Describe>
Common::Error DescribeOr(const Common::Error& fallback, Describe describe) {
  try {
    return describe();
  } catch (...) {
    RethrowThreadCancellation();
    return fallback;
  }
}

Common::Error OutOfMemory() {
  return Common::Error(Common::ErrorDetails::GetStaticOutOfMemory());
}

}  // namespace

Common::Error SafeOperationDescription::DescribeCaughtError(const OperationDescription& description) {
  // Must come before the sorting, whose catch (...) would otherwise stop a thread cancellation and
  // describe it as an unknown exception.
  RethrowThreadCancellation();
  const SafeOperationDescription safe(description);
  try {
    throw;
  } catch (const Common::Error& thrown) {
    return safe.DescribeException(thrown);
  } catch (const std::exception& thrown) {
    return safe.DescribeStdException(thrown);
  } catch (...) {
    return safe.DescribeUnknownException();
  }
}

Common::Error SafeOperationDescription::DescribeException(const Common::Error& thrown) const {
  return DescribeOr(thrown, [&] { return description_.DescribeException(thrown); });
}

Common::Error SafeOperationDescription::DescribeStdException(const std::exception& thrown) const {
  return DescribeOr(OutOfMemory(), [&] { return description_.DescribeStdException(thrown); });
}

Common::Error SafeOperationDescription::DescribeUnknownException() const {
  return DescribeOr(OutOfMemory(), [&] { return description_.DescribeUnknownException(); });
}

TextDescription::TextDescription(const Common::ErrorLocation& location, Common::ErrorCode code,
                                 const char16_t* errorText, const char16_t* stdExceptionPattern,
                                 const char16_t* unknownExceptionText)
    : location_(location),
      code_(code),
      errorText_(errorText),
      stdExceptionPattern_(stdExceptionPattern),
      unknownExceptionText_(unknownExceptionText) {}

Common::Error TextDescription::DescribeException(const Common::Error& thrown) const {
  return Common::Error(code_, errorText_, location_).WithCause(thrown);
}

// With the pattern "Failed: {0}" and a what() of "disk full", the text is "Failed: disk full".
// Unlike a Common::Error, the exception is not kept as a cause.
Common::Error TextDescription::DescribeStdException(const std::exception& thrown) const {
  return {code_, Common::Format(stdExceptionPattern_, thrown.what()), location_};
}

Common::Error TextDescription::DescribeUnknownException() const {
  return {code_, unknownExceptionText_, location_};
}

// For a C++ exception current_exception() is not null and the call simply returns. It needs an
// enclosing catch block, since `throw;` with nothing to rethrow calls std::terminate.
void RethrowThreadCancellation() {
  // The unwinding (abi::__forced_unwind) is no C++ exception, so there is no object to point to.
  if (!std::current_exception()) {
    throw;
  }
}

}  // namespace Async
