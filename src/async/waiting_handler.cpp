#include "async/waiting_handler.h"

#include "async/guarded_call.h"
#include "async/synchronization_callback.h"

namespace Async {

void WaitingHandler::Completed(const Common::Error& result) {
  result_ = result;
  completed_.Set();
}

Common::Error WaitingHandler::Wait(void* context) {
  CallAndTraceExceptions([context] { RequestSynchronization(context); });
  completed_.Wait();
  return result_;
}

}  // namespace Async
