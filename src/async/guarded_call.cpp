#include "async/guarded_call.h"

#include "async/job_control.h"
#include "common/diagnostics/trace.h"

namespace Async {

void TraceFailure(int level, const Common::Error& result) {
  if (result.IsSuccess()) {
    return;
  }
  try {
    Common::TraceError(level, result);
  } catch (...) {
    RethrowThreadCancellation();
  }
}

void TraceCaughtException() {
  TraceFailure(Common::TraceLevels::Error,
               SafeOperationDescription::DescribeCaughtError(JobControl::FinishExceptionDescription()));
}

void SafeFinishRun(ActionHandler& handler, const Common::Error& result) {
  CallAndTraceExceptions([&] { handler.Completed(result); });
}

}  // namespace Async
