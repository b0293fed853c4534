#include "async/step_control.h"

#include <utility>

#include "async/errors.h"
#include "async/guarded_call.h"
#include "common/diagnostics/safe_assert.h"
#include "common/error/make_error.h"

namespace Async {

using Common::MessageKey;

class StepControl::SafeStepCompletionDetails final : public OperationDescription {
 public:
  Common::Error DescribeException(const Common::Error& thrown) const override {
    return Common::MakeError(Errors::OperationThrewError, MessageKey::OperationErrorPattern, QUARRIN_HERE, Name)
        .WithCause(thrown);
  }

  Common::Error DescribeStdException(const std::exception& thrown) const override {
    return Common::MakeError(Errors::OperationThrewStdException, MessageKey::OperationStdExceptionPattern, QUARRIN_HERE,
                             Name, thrown.what());
  }

  Common::Error DescribeUnknownException() const override {
    return Common::MakeError(Errors::OperationThrewUnknownException, MessageKey::OperationUnknownExceptionPattern,
                             QUARRIN_HERE, Name);
  }

 private:
  static constexpr Common::StringView Name = u"Step";
};

void StepControl::Initialize(ActionHandler& finalHandler, StepHandler* failureHandler, Job* owner,
                             std::weak_ptr<void> job) {
  finalHandler_ = &finalHandler;
  failureHandler_ = failureHandler;
  owner_ = owner;
  job_ = std::move(job);
}

void StepControl::PerformStep(Action& action, StepHandler* handler) {
  if (!self_) {
    self_ = shared_from_this();
    runningJob_ = job_.lock();
  }
  ++stepCounter_;
  currentHandler_ = handler;
  control_.SafeRun(action, *this, owner_);
}

void StepControl::Completed(const Common::Error& result) {
  if (currentHandler_ != nullptr && (result.IsSuccess() || currentHandler_->TakesResult())) {
    lastResult_ = result;
    Continue();
  } else {
    HandOver(result);
  }
}

void StepControl::HandOver(const Common::Error& result) {
  ++stepCounter_;
  if (result.IsFailure() && failureHandler_ != nullptr) {
    lastResult_ = result;
    currentHandler_ = failureHandler_;
    // Through the loop, as for any other result: a failure handler that retries a step failing inline would otherwise
    // nest one more iteration for each retry.
    Continue();
  } else {
    Finish(result);
  }
}

void StepControl::Iterate() {
  // A step that the handler starts may end the chain on another thread while the handler is still running.
  const auto self = self_;
  const auto job = runningJob_;

  const std::uint64_t count = ++stepCounter_;
  StepHandler* const handler = std::exchange(currentHandler_, nullptr);
  const Common::Error previous = std::exchange(lastResult_, Common::Success);
  const Common::Error stepResult =
      CallGuarded([&] { return handler->HandleResult(previous); }, SafeStepCompletionDetails());

  if (stepCounter_ == count) {
    Finish(stepResult.GetCode() == Errors::StepsFinished ? Common::Success : stepResult);
  } else {
    QUARRIN_ASSERT(stepResult == Common::Success && "Logic broken");
  }
}

void StepControl::Finish(const Common::Error& result) {
  const auto self = std::move(self_);
  const auto job = std::move(runningJob_);
  SafeFinishRun(*finalHandler_, result);
}

}  // namespace Async
