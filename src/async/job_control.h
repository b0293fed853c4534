#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "async/action.h"
#include "async/guarded_call.h"
#include "async/operation_description.h"
#include "common/text/message_key.h"

namespace Async {

// Runs one action at a time for a job and completes the job's handler exactly once per run, in whatever order and on
// whatever threads the return of Perform(), the completion and cancel requests arrive. It takes no lock.
//
// The handler is called with the control between runs, so it may start the next run or destroy the control. The control
// must not be destroyed during a run.
class JobControl final : public ActionHandler {
 public:
  // Describe what an action's Perform() and a handler's Completed() throw.
  class ExceptionDescription;
  class PerformExceptionDescription;
  class FinishExceptionDescription;

  JobControl();
  ~JobControl() override;

  // Counts the controls from 1, apart from the ids of jobs.
  std::uint64_t GetId() const { return id_; }

  // Performs `action`; what that throws becomes the result, and what `handler` throws is traced.
  //
  // With an `owner`, a failure arrives as the cause of Errors::JobFailed, which carries the owner's description. The
  // exception is the plain asynchronous case: a failure that comes after Perform() has returned, with no cancel
  // pending, arrives unchanged.
  void SafeRun(Action& action, ActionHandler& handler, Job* owner);

  // For the performed action.
  void Completed(const Common::Error& result) override;

  // Asks the current run to end, from any thread, and never waits. When there is no run, or the run does not end as
  // cancelled, the request stands and the next run is cancelled without being performed.
  void Cancel();

 private:
  enum class State : std::uint64_t;

  static bool IsAllowed(State from, State to);
  bool TryTransition(State from, State to);

  bool PreventiveCancel();
  Common::Error SafePerform(Action& action, std::shared_ptr<Job>& job);
  void PerformFailed(const Common::Error& error);
  void PerformSucceeded(Job* job);
  void CancelAwaitedJob();
  Common::Error WrapFailure(const Common::Error& result) const;
  void FinishAfterCancel(State state);
  void FinishRun(Common::Error result);

  // The plain members belong to whichever event the state lets act; each transition publishes them.
  std::atomic<State> state_;
  const std::uint64_t id_;
  ActionHandler* handler_ = nullptr;
  Job* owner_ = nullptr;
  std::atomic<bool> resultClaimed_ = false;  // Lets only the first completion of a run write result_.
  Common::Error result_;
  std::shared_ptr<Job> job_;
};

class JobControl::ExceptionDescription : public OperationDescription {
 public:
  Common::Error DescribeException(const Common::Error& thrown) const override;
  Common::Error DescribeStdException(const std::exception& thrown) const override;
  Common::Error DescribeUnknownException() const override;

 protected:
  explicit ExceptionDescription(Common::MessageKey operationName) : operationName_(operationName) {}

 private:
  const Common::MessageKey operationName_;
};

class JobControl::PerformExceptionDescription final : public ExceptionDescription {
 public:
  PerformExceptionDescription() : ExceptionDescription(Common::MessageKey::PerformOperationName) {}
};

class JobControl::FinishExceptionDescription final : public ExceptionDescription {
 public:
  FinishExceptionDescription() : ExceptionDescription(Common::MessageKey::FinishOperationName) {}
};

}  // namespace Async
