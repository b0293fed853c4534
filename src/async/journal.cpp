/*
 * Runs the queued actions as one sequence and lets others wait for its first run. Completion of
 * that run enters at resultWaits, passes to completionWaits and from there to the caller's
 * handler, while later runs complete their handler directly. The journal and its runs share one
 * state object, so a run can outlive the journal.
 */
#include "async/journal.h"

#include <utility>

#include "async/action_adaptor.h"
#include "async/action_sequence.h"
#include "async/error.h"
#include "async/immediate_action.h"
#include "async/job_control.h"
#include "async/wait_completion_handler.h"

namespace Async {
namespace {

class FutureActionAdaptor final : public Action {
 public:
  explicit FutureActionAdaptor(Future<std::unique_ptr<Action>> future) : future_(std::move(future)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    // The action is performed in place and stays in the future, so performing the adaptor again
    // finds it there.
    const std::unique_ptr<Action>& action = *future_.Value();
    return action ? action->Perform(handler) : CompleteImmediately(handler, MakePendingJobEmptyError());
  }

 private:
  const Future<std::unique_ptr<Action>> future_;
};

}  // namespace

struct Journal::State {
  ActionSequence sequence;
  WaitCompletionHandler completionWaits;
  WaitCompletionHandler resultWaits;
  bool performed = false;
};

Journal::Journal() : state_(std::make_shared<State>()) {
  state_->resultWaits.SetPropagateResult(true);
  state_->resultWaits.SetHandler(&state_->completionWaits);
}

std::shared_ptr<Job> Journal::Perform(ActionHandler& handler) {
  // The handler may destroy the journal.
  const std::shared_ptr<State> state = state_;
  ActionHandler* head = &handler;
  // exchange() returns the old flag, so only the first run sees false and gets wired to the waits.
  if (!std::exchange(state->performed, true)) {
    state->completionWaits.SetHandler(&handler);
    head = &state->resultWaits;
  }

  ActionRefAdaptor run([&, cyclic = IsCyclic()](ActionHandler& completion) {
    return cyclic ? state->sequence.PerformCyclic(completion) : state->sequence.Perform(completion);
  });
  try {
    return PerformKeepingAlive(run, *head, state);
  } catch (...) {
    // PerformKeepingAlive() throws only if `head` has not been completed, so completing it here
    // cannot be a second completion. On a first run the waits receive the error too.
    SafeFinishRun(*head, SafeOperationDescription::DescribeCaughtError(JobControl::PerformExceptionDescription()));
    return nullptr;
  }
}

std::unique_ptr<Action> Journal::MakeCompletionWaitAction() {
  return state_->completionWaits.MakeCancelDisablingWaitAction();
}

std::unique_ptr<Action> Journal::MakeResultWaitAction() {
  return state_->resultWaits.MakeWaitAction();
}

void Journal::Execute(std::shared_ptr<Action> action) {
  state_->sequence.Execute(std::move(action));
}

void Journal::AddFuture(const Future<std::unique_ptr<Action>>& future) {
  Execute(std::make_shared<FutureActionAdaptor>(future));
}

}  // namespace Async
