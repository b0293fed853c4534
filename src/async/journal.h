#pragma once

#include <memory>

#include "async/action.h"
#include "async/future.h"

namespace Async {

// An action whose first run other parties can wait for. A wait may be made and performed before, during or after it.
class Process : public Action {
 public:
  // A wait that cannot be cancelled and completes with success.
  virtual std::unique_ptr<Action> MakeCompletionWaitAction() = 0;

  // A wait that completes with the result of the run.
  virtual std::unique_ptr<Action> MakeResultWaitAction() = 0;
};

// Collects actions and performs them as an ActionSequence. The run's own handler is completed first, then the
// completion waits, then the result waits. Neither the journal nor the job needs to be kept while it runs.
class Journal : public Process, public ActionExecutor {
 public:
  Journal();

  // Does not throw: a run that cannot start completes with the reason.
  std::shared_ptr<Job> Perform(ActionHandler& handler) override;

  std::unique_ptr<Action> MakeCompletionWaitAction() override;
  std::unique_ptr<Action> MakeResultWaitAction() override;

  void Execute(std::shared_ptr<Action> action) override;

  // Appends whatever action `future` holds when its turn comes. If it is still empty then, the run fails with
  // Errors::PendingJobEmpty.
  virtual void AddFuture(const Future<std::unique_ptr<Action>>& future);

  virtual bool IsCyclic() const { return false; }

 private:
  struct State;

  const std::shared_ptr<State> state_;  // Shared with the runs.
};

}  // namespace Async
