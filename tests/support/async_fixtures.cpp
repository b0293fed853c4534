#include "tests/support/async_fixtures.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "async/base_job.h"
#include "async/error.h"

namespace Testing {

RecordingHandler::RecordingHandler(std::function<void(const Common::Error&)> onCompleted)
    : onCompleted_(std::move(onCompleted)) {}

void RecordingHandler::Completed(const Common::Error& result) {
  if (onCompleted_) {
    onCompleted_(result);
  }
  const std::lock_guard lock(mutex_);
  results_.push_back(result);
  completed_.notify_all();
}

std::size_t RecordingHandler::Count() const {
  const std::lock_guard lock(mutex_);
  return results_.size();
}

Common::Error RecordingHandler::Result() const {
  const std::lock_guard lock(mutex_);
  EXPECT_EQ(results_.size(), 1U) << "The handler must be completed exactly once.";
  return results_.empty() ? Async::MakePendingJobEmptyError() : results_.front();
}

Common::Error RecordingHandler::Await() const {
  {
    std::unique_lock lock(mutex_);
    if (!completed_.wait_for(lock, std::chrono::minutes(1), [this] { return !results_.empty(); })) {
      ADD_FAILURE() << "The handler was never completed.";
      std::abort();
    }
  }
  return Result();
}

class ManualAction::ManualJob final : public Async::BaseJob {
 public:
  ManualJob(ManualAction& action, Async::ActionHandler& handler) : action_(action), handler_(&handler) {}

  void Cancel() override {
    ++action_.cancelCount_;
    if (action_.onCancel_ == OnCancel::Complete) {
      Complete(Async::MakeCancelledError(QUARRIN_HERE));
    }
  }

  bool Complete(const Common::Error& result) {
    Async::ActionHandler* const handler = handler_.exchange(nullptr);
    if (handler != nullptr) {
      handler->Completed(result);
    }
    return handler != nullptr;
  }

 private:
  ManualAction& action_;
  std::atomic<Async::ActionHandler*> handler_;
};

std::shared_ptr<Async::Job> ManualAction::Perform(Async::ActionHandler& handler) {
  const std::lock_guard lock(mutex_);
  ++performCount_;
  return runs_.emplace_back(std::make_shared<ManualJob>(*this, handler));
}

bool ManualAction::Complete(const Common::Error& result) {
  for (;;) {
    std::unique_lock lock(mutex_);
    if (runs_.empty()) {
      return false;
    }
    const std::shared_ptr<ManualJob> job = std::move(runs_.front());
    runs_.pop_front();
    lock.unlock();
    if (job->Complete(result)) {
      return true;
    }
  }
}

Common::Error PerformAndAwait(Async::Action& action) {
  RecordingHandler handler;
  action.Perform(handler);
  return handler.Await();
}

Common::Error Failure(Common::ErrorCode code) {
  return {code, QUARRIN_HERE};
}

}  // namespace Testing
