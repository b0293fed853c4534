#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/action.h"
#include "async/job_control.h"
#include "async/tail_recursion_controller.h"

namespace Async {

// Receives the result of a step and decides what comes next.
class StepHandler : public Common::NonCopyable {
 public:
  // Either starts the next step and returns success, or starts none and returns the result of the whole chain, for
  // which Errors::StepsFinished counts as success.
  virtual Common::Error HandleResult(const Common::Error& previous) = 0;

  // Whether the handler is called for a failed step too.
  virtual bool TakesResult() const = 0;
};

// Drives a job that is written as a chain of steps, each of which performs one action. It must be owned through a
// shared pointer. Steps that complete inline do not deepen the stack.
class StepControl final : public ActionHandler,
                          public std::enable_shared_from_this<StepControl>,
                          public TailRecursionController {
 public:
  // Called once, before the first step. `failureHandler` receives the failures that no step handler takes; without one
  // they end the chain. `owner` is that of JobControl::SafeRun(). The three are borrowed.
  //
  // From the first step until the final handler has returned, the control keeps itself and `job` alive.
  void Initialize(ActionHandler& finalHandler, StepHandler* failureHandler, Job* owner, std::weak_ptr<void> job = {});

  // Starts the first step or, from inside a step handler, the next. `action` is needed only during this call, and the
  // rest of the chain may run before it returns. Without a handler, the step's result is that of the chain.
  void PerformStep(Action& action, StepHandler* handler);

  // Cancels the step in flight, or else the next one.
  void Cancel() { control_.Cancel(); }

  // For the job control.
  void Completed(const Common::Error& result) override;

 private:
  class SafeStepCompletionDetails;

  std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }
  void Iterate() override;

  void HandOver(const Common::Error& result);
  void Finish(const Common::Error& result);

  JobControl control_;
  ActionHandler* finalHandler_ = nullptr;
  StepHandler* failureHandler_ = nullptr;
  Common::Error lastResult_;
  std::atomic<std::uint64_t> stepCounter_ = 0;  // Tells an iteration whether its handler has started a step.
  StepHandler* currentHandler_ = nullptr;
  Job* owner_ = nullptr;
  std::weak_ptr<void> job_;

  // Held while the chain runs.
  std::shared_ptr<StepControl> self_;
  std::shared_ptr<void> runningJob_;
};

}  // namespace Async
