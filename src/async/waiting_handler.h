#pragma once

#include "async/action.h"
#include "common/sync/event.h"

namespace Async {

// Lets a thread block until a run has completed.
class WaitingHandler final : public ActionHandler {
 public:
  // With `autoReset`, each completion releases one Wait(); without it, all of them.
  explicit WaitingHandler(bool autoReset) : completed_(/*manualReset=*/!autoReset, /*signalled=*/false) {}

  void Completed(const Common::Error& result) override;

  // Hands the thread's pending processing over (see synchronization_callback.h), blocks without a time-out and returns
  // the result. It does not throw, so the handler and the run's other objects may live on the caller's stack.
  Common::Error Wait(void* context = nullptr);

 private:
  Common::Event completed_;
  Common::Error result_;
};

}  // namespace Async
