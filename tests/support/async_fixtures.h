#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "async/action.h"
#include "tests/support/errors.h"

namespace Testing {

// Keeps the results that it is completed with, on any thread. It may be destroyed as soon as Await() has returned.
class RecordingHandler final : public Async::ActionHandler {
 public:
  // `onCompleted` runs inside each completion, before that is recorded.
  explicit RecordingHandler(std::function<void(const Common::Error&)> onCompleted = {});

  void Completed(const Common::Error& result) override;

  std::size_t Count() const;

  // The result of the one completion so far. Fails the test if there has been none, or more than one.
  Common::Error Result() const;

  // Result(), after waiting for it. Aborts after a minute, as the run could otherwise outlive the handler.
  Common::Error Await() const;

 private:
  const std::function<void(const Common::Error&)> onCompleted_;
  mutable std::mutex mutex_;
  mutable std::condition_variable completed_;
  std::vector<Common::Error> results_;  // Guarded by mutex_.
};

// An action whose runs the test completes by hand, from any thread. It must outlive calls to its jobs.
class ManualAction final : public Async::Action {
 public:
  enum class OnCancel { Complete, Ignore };

  // With OnCancel::Complete, cancelling a job completes its run at once with the cancelled error.
  explicit ManualAction(OnCancel onCancel = OnCancel::Complete) : onCancel_(onCancel) {}

  std::shared_ptr<Async::Job> Perform(Async::ActionHandler& handler) override;

  // Completes the oldest open run; false when there is none.
  bool Complete(const Common::Error& result = Common::Success);

  int PerformCount() const { return performCount_; }
  int CancelCount() const { return cancelCount_; }

 private:
  class ManualJob;

  const OnCancel onCancel_;
  std::atomic<int> performCount_ = 0;
  std::atomic<int> cancelCount_ = 0;
  std::mutex mutex_;
  std::deque<std::shared_ptr<ManualJob>> runs_;  // Guarded by mutex_.
};

// Performs `action`, drops its job and waits for the result.
Common::Error PerformAndAwait(Async::Action& action);

// An error without a message, for tests that only follow its code.
Common::Error Failure(Common::ErrorCode code);

}  // namespace Testing
