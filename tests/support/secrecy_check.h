#pragma once

#include "common/error/describe_error.h"
#include "tests/support/errors.h"
#include "tests/support/log_recorder.h"
#include "tests/support/trace_recorder.h"

namespace Testing {

// Every password of a test that uses this contains "hush". When it is destroyed, it fails the test if that word has
// appeared in the log, in the trace or in an error that it was shown.
class SecrecyCheck {
 public:
  ~SecrecyCheck();

  // Testing::ErrorThrownBy, which also checks the error.
  template <typename Operation>
  Common::Error ErrorThrownBy(Operation operation) {
    Common::Error error = Testing::ErrorThrownBy(operation);
    errors_ += Common::DescribeError(error);
    return error;
  }

  const LogRecorder log;

 private:
  TraceRecorder trace_;
  Common::String errors_;
};

}  // namespace Testing
