#include "async/cyclic_runner.h"

#include <atomic>
#include <utility>

#include "async/base_job.h"
#include "async/job_control.h"
#include "common/text/localized_text.h"

namespace Async {
namespace {

class CyclicRunner final : public BaseJob, public ActionHandler, public std::enable_shared_from_this<CyclicRunner> {
 public:
  CyclicRunner(std::shared_ptr<Action> action, ActionHandler& finalHandler)
      : action_(std::move(action)), finalHandler_(finalHandler) {}

  void Start() {
    self_ = shared_from_this();
    RequestRun();
  }

  Description Describe() const override {
    return {QUARRIN_HERE, Common::Format(Common::MessageKey::CyclicJobDescription)};
  }

  void Cancel() override { control_.Cancel(); }

  void Completed(const Common::Error& result) override {
    if (result.IsSuccess()) {
      RequestRun();
      return;
    }
    const auto self = std::move(self_);
    finalHandler_.Completed(result);
  }

 private:
  // A request made while a thread is still inside the previous SafeRun() is left to that thread's loop, so that runs
  // which complete inline do not nest.
  void RequestRun() {
    const auto self = shared_from_this();
    if (openRequests_++ != 0) {
      return;
    }
    do {
      control_.SafeRun(*action_, *this, this);
    } while (--openRequests_ != 0);
  }

  const std::shared_ptr<Action> action_;
  ActionHandler& finalHandler_;
  JobControl control_;
  std::atomic<int> openRequests_ = 0;
  std::shared_ptr<CyclicRunner> self_;  // Until the cycle ends.
};

}  // namespace

std::shared_ptr<Job> RunCyclic(std::shared_ptr<Action> action, ActionHandler& handler) {
  const auto runner = std::make_shared<CyclicRunner>(std::move(action), handler);
  runner->Start();
  return runner;
}

}  // namespace Async
