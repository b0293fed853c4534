#include "async/action_sequence.h"

#include <cstddef>
#include <utility>

#include "async/base_job.h"
#include "async/errors.h"
#include "async/immediate_action.h"
#include "async/job_control.h"
#include "async/tail_recursion_controller.h"

namespace Async {

class ActionSequence::ActionSequenceJob final : public BaseJob,
                                                public ActionHandler,
                                                public TailRecursionController,
                                                public std::enable_shared_from_this<ActionSequenceJob> {
 public:
  ActionSequenceJob(ActionHandler& finalHandler, std::shared_ptr<const Queue> queue, bool cyclic)
      : finalHandler_(finalHandler), queue_(std::move(queue)), cyclic_(cyclic) {}

  void Cancel() override { control_.Cancel(); }

  void Completed(const Common::Error& result) override {
    if (result.IsFailure()) {
      Finish(IsBreak(result) ? Common::Success : result);
      return;
    }
    if (++position_ == queue_->size()) {
      if (!cyclic_) {
        Finish(Common::Success);
        return;
      }
      position_ = 0;
    }
    Continue();
  }

 private:
  std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }

  void Iterate() override {
    self_ = shared_from_this();
    control_.SafeRun(*(*queue_)[position_], *this, this);
  }

  bool IsBreak(const Common::Error& failure) const {
    return failure.HasCodeInChain(Errors::SequenceBreak) || (cyclic_ && failure.HasCodeInChain(Errors::CycleBreak));
  }

  void Finish(const Common::Error& result) {
    const auto self = std::move(self_);
    finalHandler_.Completed(result);
  }

  ActionHandler& finalHandler_;
  const std::shared_ptr<const Queue> queue_;
  const bool cyclic_;
  std::size_t position_ = 0;
  JobControl control_;
  std::shared_ptr<ActionSequenceJob> self_;  // From the first action until the run ends.
};

void ActionSequence::Execute(std::shared_ptr<Action> action) {
  if (!action) {
    return;
  }
  if (!queue_) {
    queue_ = std::make_shared<Queue>();
  }
  queue_->push_back(std::move(action));
}

std::shared_ptr<Job> ActionSequence::PerformImpl(ActionHandler& handler, bool cyclic) {
  if (!queue_ || queue_->empty()) {
    return CompleteWithSuccess(handler);
  }
  const auto job = std::make_shared<ActionSequenceJob>(handler, queue_, cyclic);
  job->Process();
  return job;
}

}  // namespace Async
