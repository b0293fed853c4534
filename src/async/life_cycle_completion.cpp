#include "async/life_cycle_completion.h"

#include <utility>

#include "async/guarded_call.h"

namespace Async {
namespace Detail {
namespace {

// What a keep-alive handle owns. The run owns it too, until it completes.
class LifeCycleCompletion final : public ActionHandler, public std::enable_shared_from_this<LifeCycleCompletion> {
 public:
  LifeCycleCompletion(ActionHandler& handler, std::shared_ptr<const void> data)
      : handler_(handler), data_(std::move(data)) {}

  std::shared_ptr<Job> Run(Action& action) {
    self_ = shared_from_this();
    try {
      job_ = action.Perform(*this);
    } catch (...) {
      if (self_) {
        self_.reset();
        throw;
      }
      // The action threw after it had completed, so the caller must not take the run for unstarted.
      TraceCaughtException();
    }
    return {shared_from_this(), job_.get()};
  }

  void Completed(const Common::Error& result) override {
    const auto self = std::move(self_);
    SafeFinishRun(handler_, result);
  }

 private:
  ActionHandler& handler_;
  const std::shared_ptr<const void> data_;
  std::shared_ptr<Job> job_;  // After data_, which the job may use until it is destroyed.
  std::shared_ptr<LifeCycleCompletion> self_;
};

}  // namespace
}  // namespace Detail

std::shared_ptr<Job> PerformKeepingAlive(Action& action, ActionHandler& handler, std::shared_ptr<const void> data) {
  return std::make_shared<Detail::LifeCycleCompletion>(handler, std::move(data))->Run(action);
}

}  // namespace Async
