#include "async/guarded_call.h"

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

}  // namespace Async
