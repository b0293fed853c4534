#include "async/cancel_disabling_action.h"

#include <utility>

#include "async/base_job.h"
#include "async/job_control.h"

namespace Async {
namespace {

class CancelDisablingJob final : public BaseJob, public ActionHandler {
 public:
  explicit CancelDisablingJob(ActionHandler& finalHandler) : finalHandler_(finalHandler) {}

  static void Run(const std::shared_ptr<CancelDisablingJob>& job, Action& action) {
    job->self_ = job;
    job->control_.SafeRun(action, *job, job.get());
  }

  void Cancel() override {}

  void Completed(const Common::Error& result) override {
    const auto self = std::move(self_);
    finalHandler_.Completed(result);
  }

 private:
  ActionHandler& finalHandler_;
  JobControl control_;
  std::shared_ptr<CancelDisablingJob> self_;  // Until the run ends.
};

class CancelDisablingAction final : public Action {
 public:
  explicit CancelDisablingAction(std::unique_ptr<Action> action) : action_(std::move(action)) {}

  std::shared_ptr<Job> Perform(ActionHandler& handler) override {
    const auto job = std::make_shared<CancelDisablingJob>(handler);
    CancelDisablingJob::Run(job, *action_);
    return job;
  }

 private:
  const std::unique_ptr<Action> action_;
};

}  // namespace

std::unique_ptr<Action> MakeCancelDisablingAction(std::unique_ptr<Action> action) {
  return std::make_unique<CancelDisablingAction>(std::move(action));
}

}  // namespace Async
