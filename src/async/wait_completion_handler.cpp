#include "async/wait_completion_handler.h"

#include <atomic>
#include <utility>

#include "async/action_adaptor.h"
#include "async/cancel_disabling_action.h"
#include "async/gateway.h"
#include "common/scope_exit.h"

namespace Async {

// Holds a gateway's exclusive claim until the run has completed; each wait asks for a shared one.
class WaitCompletionHandler::Logic final : public ActionHandler, public std::enable_shared_from_this<Logic> {
 public:
  void SetPropagateResult(bool propagate) { propagate_ = propagate; }

  // True for the first caller only.
  bool ClaimCompletion() { return !completionClaimed_.exchange(true); }

  void Completed(const Common::Error& result) override {
    result_ = result;
    exclusiveFlag_.reset();
  }

  std::shared_ptr<Job> PerformWait(ActionHandler& handler) {
    const auto wait = std::make_shared<ResultPropagator>(handler, shared_from_this());
    ActionRefAdaptor acquire([&](ActionHandler& granted) { return gateway_.AcquireShared(wait->flag, granted); });
    return PerformKeepingAlive(acquire, *wait, wait);
  }

 private:
  // One wait.
  class ResultPropagator final : public ActionHandler {
   public:
    ResultPropagator(ActionHandler& handler, std::shared_ptr<const Logic> logic)
        : handler_(handler), logic_(std::move(logic)), propagate_(logic_->propagate_) {}

    void Completed(const Common::Error& grant) override {
      handler_.Completed(propagate_ && grant.IsSuccess() ? logic_->result_ : grant);
    }

    std::unique_ptr<Gateway::Flag> flag;

   private:
    ActionHandler& handler_;
    const std::shared_ptr<const Logic> logic_;
    const bool propagate_;
  };

  std::unique_ptr<Gateway::Flag> exclusiveFlag_;
  Gateway gateway_{exclusiveFlag_};
  std::atomic<bool> propagate_ = false;
  std::atomic<bool> completionClaimed_ = false;
  Common::Error result_;  // Written under the exclusive claim and read under a shared one.
};

WaitCompletionHandler::WaitCompletionHandler() : logic_(std::make_shared<Logic>()) {}

void WaitCompletionHandler::SetPropagateResult(bool propagate) {
  logic_->SetPropagateResult(propagate);
}

std::unique_ptr<Action> WaitCompletionHandler::MakeWaitAction() {
  auto wait = [logic = logic_](ActionHandler& handler) { return logic->PerformWait(handler); };
  return std::make_unique<ActionRefAdaptor<decltype(wait)>>(std::move(wait));
}

std::unique_ptr<Action> WaitCompletionHandler::MakeCancelDisablingWaitAction() {
  return MakeCancelDisablingAction(MakeWaitAction());
}

void WaitCompletionHandler::Completed(const Common::Error& result) {
  // The target may throw, or destroy this handler and whatever holds `result`.
  const Common::ScopeExit releaseWaits([logic = logic_->ClaimCompletion() ? logic_ : nullptr, result] {
    if (logic) {
      logic->Completed(result);
    }
  });
  DelegatingActionHandler::Completed(result);
}

}  // namespace Async
