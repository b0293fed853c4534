#pragma once

#include <utility>

#include "async/action.h"
#include "async/operation_description.h"

// Calls of code that might throw, from places that must go on. Only the cancellation of the thread passes through them.
namespace Async {

// The error that `function` returns, or what `description` makes of its exception.
template <typename Function>
Common::Error CallGuarded(Function&& function, const OperationDescription& description) {
  try {
    return std::forward<Function>(function)();
  } catch (...) {
    return SafeOperationDescription::DescribeCaughtError(description);
  }
}

// Completes `handler` with the result of CallGuarded(). The handler itself is not guarded.
template <typename Function>
void RunGuarded(Function&& function, const OperationDescription& description, ActionHandler& handler) {
  handler.Completed(CallGuarded(std::forward<Function>(function), description));
}

// Traces `result` if it is a failure. A sink that throws loses the record.
void TraceFailure(int level, const Common::Error& result);

}  // namespace Async
