#pragma once

#include <memory>

#include "async/delegating_action_handler.h"

namespace Async {

// Sits in the chain of handlers of one run and lets any number of other parties wait for that run. Its target is
// completed first, and may destroy it; then the waits are, in the order in which they were performed. A wait performed
// afterwards completes at once. Only the first completion counts for the waits.
class WaitCompletionHandler final : public DelegatingActionHandler {
 public:
  WaitCompletionHandler();

  // Whether waits complete with the result of the run. At first they complete with success.
  void SetPropagateResult(bool propagate);

  // The actions and their runs may outlive this handler.
  std::unique_ptr<Action> MakeWaitAction();
  std::unique_ptr<Action> MakeCancelDisablingWaitAction();

  void Completed(const Common::Error& result) override;

 private:
  class Logic;

  const std::shared_ptr<Logic> logic_;
};

}  // namespace Async
