#pragma once

#include <memory>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "async/immediate_action.h"
#include "async/method_step_handler.h"
#include "async/step_control.h"

namespace Async {

// The base of a job whose steps are its own methods:
//
//   class CopyJob : public JobComposition<CopyJob> {
//    public:
//     void Start(ActionHandler& handler) {
//       InitializeSteps(handler);
//       PerformStep(read_, &CopyJob::Write);
//     }
//
//    private:
//     void Write() { PerformStep(write_); }
//
// The job must be owned through a shared pointer. From its first step until its final handler has returned it keeps
// itself alive, so whatever the steps need is safe in its members.
//
// Once a step method has called PerformStep(), the next step method may already be running on another thread, and the
// chain may even have ended. From that call on, the method that made it leaves the job's members alone.
template <typename Derived>
class JobComposition : public BaseJob, public std::enable_shared_from_this<Derived> {
 public:
  void Cancel() override { stepControl_->Cancel(); }

 protected:
  using Method = typename Detail::ObjectMethodHandler<Derived>::Method;

  // See StepControl::Initialize().
  void InitializeSteps(ActionHandler& finalHandler, Method onFailure = {}, Job* owner = nullptr) {
    stepHandler_.SetObject(static_cast<Derived*>(this));
    failureHandler_.SetObject(static_cast<Derived*>(this));
    failureHandler_.Bind(onFailure);
    stepControl_->Initialize(finalHandler, failureHandler_.IsBound() ? &failureHandler_ : nullptr, owner,
                             this->weak_from_this());
  }

  // See StepControl::PerformStep().
  void PerformStep(Action& action, Method next = {}) {
    stepHandler_.Bind(next);
    stepControl_->PerformStep(action, stepHandler_.IsBound() ? &stepHandler_ : nullptr);
  }

 private:
  const std::shared_ptr<StepControl> stepControl_ = std::make_shared<StepControl>();
  Detail::ObjectMethodHandler<Derived> stepHandler_;
  Detail::ObjectMethodHandler<Derived> failureHandler_;
};

// Starts a job that was prepared in advance, by its Start(ActionHandler&). Any later run fails with
// Errors::PendingJobEmpty.
template <typename PreparedJob>
class PendingJobAction final : public Action {
 public:
  explicit PendingJobAction(std::shared_ptr<PreparedJob> job) : job_(std::move(job)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    std::shared_ptr<PreparedJob> job = std::move(job_);
    if (!job) {
      return CompleteImmediately(handler, MakePendingJobEmptyError());
    }
    job->Start(handler);
    return job;
  }

 private:
  std::shared_ptr<PreparedJob> job_;
};

}  // namespace Async
