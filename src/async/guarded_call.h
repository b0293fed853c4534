#pragma once

#include <utility>

#include "async/action.h"
#include "async/operation_description.h"

// Calls of code that might throw, from places that must go on. Only the cancellation of the thread passes through them.
namespace Async {

// Traces `result` if it is a failure. A sink that throws loses the record.
void TraceFailure(int level, const Common::Error& result);

// Traces the exception that is being handled, so it belongs inside a catch block.
void TraceCaughtException();

// For the calls with which a run is wound up, whose failure nobody could be told of.
template <typename Function>
void CallAndTraceExceptions(Function function) {
  try {
    function();
  } catch (...) {
    TraceCaughtException();
  }
}

// Completes `handler` and traces what it throws.
void SafeFinishRun(ActionHandler& handler, const Common::Error& result);

// The error that `function` returns, or what `description` makes of its exception.
template <typename Function>
Common::Error CallGuarded(Function&& function, const OperationDescription& description) {
  try {
    return std::forward<Function>(function)();
  } catch (...) {
    return SafeOperationDescription::DescribeCaughtError(description);
  }
}

// Completes `handler` with the result of CallGuarded(), through SafeFinishRun().
template <typename Function>
void RunGuarded(Function&& function, const OperationDescription& description, ActionHandler& handler) {
  SafeFinishRun(handler, CallGuarded(std::forward<Function>(function), description));
}

}  // namespace Async
