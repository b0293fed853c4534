#include "async/detach_controller.h"

#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "async/errors.h"
#include "async/guarded_call.h"
#include "async/job_control.h"
#include "common/diagnostics/trace.h"
#include "common/error/make_error.h"

namespace Async {
namespace {

void TraceResult(const Common::Error& result) {
  if (IsUnexpectedFailure(result)) {
    TraceFailure(Common::TraceLevels::Debug,
                 Common::MakeError(Errors::DetachedJobFailed, Common::MessageKey::DetachedJobFailed, QUARRIN_HERE)
                     .WithCause(result));
  }
}

// Lets the caller of a job control see the job, which the control keeps to itself.
class JobTracingAction final : public Action {
 public:
  explicit JobTracingAction(Action& action) : action_(action) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    job_ = action_.Perform(handler);
    return job_;
  }

  const std::shared_ptr<Job>& GetJob() const { return job_; }

 private:
  Action& action_;
  std::shared_ptr<Job> job_;
};

// Owns itself for the length of one run.
class DetachController final : public ActionHandler {
 public:
  explicit DetachController(std::vector<std::shared_ptr<const void>> holders) : holders_(std::move(holders)) {}

  static void Run(std::unique_ptr<DetachController> owned, Action& action) {
    DetachController& controller = *owned;
    controller.self_ = std::move(owned);
    controller.control_.SafeRun(action, controller, nullptr);
  }

  void Completed(const Common::Error& result) override {
    const auto self = std::move(self_);
    holders_.clear();
    TraceResult(result);
  }

 private:
  std::vector<std::shared_ptr<const void>> holders_;
  JobControl control_;
  std::unique_ptr<DetachController> self_;
};

}  // namespace

std::shared_ptr<Job> Detach(Action& action, std::vector<std::shared_ptr<const void>> holders) {
  // Made in advance, as nothing may fail once the run has started.
  const std::shared_ptr<Job> nullJob = std::make_shared<Detail::NullJob>();
  JobTracingAction tracing(action);
  DetachController::Run(std::make_unique<DetachController>(std::move(holders)), tracing);
  return tracing.GetJob() ? tracing.GetJob() : nullJob;
}

}  // namespace Async
