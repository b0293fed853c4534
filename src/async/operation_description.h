#pragma once

#include <exception>

#include "common/error/error.h"
#include "common/non_copyable.h"

namespace Async {

// Turns an exception that escaped an operation into the error that the operation reports.
class OperationDescription : public Common::NonCopyable {
 public:
  virtual Common::Error DescribeException(const Common::Error& thrown) const = 0;
  virtual Common::Error DescribeStdException(const std::exception& thrown) const = 0;
  virtual Common::Error DescribeUnknownException() const = 0;
};

// Forwards to a borrowed description. If that throws, the result is the error that was to be described or, for other
// exceptions, the static out-of-memory error.
class SafeOperationDescription final : public OperationDescription {
 public:
  explicit SafeOperationDescription(const OperationDescription& description) : description_(description) {}

  // Describes the exception that is being handled, so it belongs inside a catch block.
  static Common::Error DescribeCaughtError(const OperationDescription& description);

  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

 private:
  const OperationDescription& description_;
};

// Gives every exception the same code and location.
class TextDescription final : public OperationDescription {
 public:
  // The texts are borrowed and may be null. In `stdExceptionPattern`, "{0}" stands for the exception's own text.
  TextDescription(const Common::ErrorLocation& location, Common::ErrorCode code, const char16_t* errorText,
                  const char16_t* stdExceptionPattern, const char16_t* unknownExceptionText);

  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

 private:
  const Common::ErrorLocation location_;
  const Common::ErrorCode code_;
  const char16_t* const errorText_;
  const char16_t* const stdExceptionPattern_;
  const char16_t* const unknownExceptionText_;
};

// Belongs first in every `catch (...)` that does not rethrow. The C library cancels a thread by unwinding its stack,
// and aborts the process if that is stopped.
void RethrowThreadCancellation();

}  // namespace Async
