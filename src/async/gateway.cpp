#include "async/gateway.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "async/synchronization_fork.h"
#include "async/thread_environment.h"
#include "common/diagnostics/safe_assert.h"
#include "common/text/localized_text.h"

namespace Async {
namespace Detail {

class GatewayLogic::FlagLogic final : public Gateway::Flag {
 public:
  // While `insideProcessing` reads true, the loop that granted the claim is going to look at the queue anyway.
  FlagLogic(std::shared_ptr<GatewayLogic> logic, std::shared_ptr<const std::atomic<bool>> insideProcessing)
      : logic_(std::move(logic)), insideProcessing_(std::move(insideProcessing)) {}

  ~FlagLogic() override {
    CallAndTraceExceptions([this] { Release(); });
  }

  void Hold() { held_ = true; }

  void Release() override {
    if (!held_.exchange(false)) {
      return;
    }
    // The handlers that run below may destroy this flag.
    const std::shared_ptr<GatewayLogic> logic = logic_;
    logic->ReturnClaim();
    if (!insideProcessing_ || !*insideProcessing_) {
      logic->GrantPending();
    }
  }

 private:
  const std::shared_ptr<GatewayLogic> logic_;
  std::atomic<bool> held_ = false;
  const std::shared_ptr<const std::atomic<bool>> insideProcessing_;
};

// Brings along all that its grant needs, so that a grant cannot fail.
class GatewayLogic::CaptureRequest final : public BaseJob {
 public:
  CaptureRequest(std::shared_ptr<GatewayLogic> logic, Mode mode, std::unique_ptr<Gateway::Flag>& lock,
                 ActionHandler& handler)
      : mode_(mode),
        lock_(lock),
        wrapper_(handler),
        flag_(std::make_unique<FlagLogic>(std::move(logic), insideProcessing_)) {}

  ~CaptureRequest() override {
    QUARRIN_ASSERT_AS(acquired_ || cancelled_,
                      R"((Acquired || Cancelled) && "Premature async gateway job destruction.")");
  }

  Mode GetMode() const { return mode_; }

  Description Describe() const override {
    using Common::MessageKey;
    return {QUARRIN_HERE, Common::Format(mode_ == Mode::Exclusive ? MessageKey::GatewayExclusiveRequestDescription
                                                                  : MessageKey::GatewaySharedRequestDescription)};
  }

  // The request keeps its place in the queue, and gives its claim back as soon as it is granted.
  void Cancel() override {
    cancelled_ = true;
    if (ActionHandler* handler = handler_.exchange(nullptr)) {
      SafeFinishRun(*handler, MakeCancelledError(QUARRIN_HERE));
    }
  }

  // The claim has been counted already.
  void Grant(bool insideProcessing) {
    const bool acquired = acquired_.exchange(true);
    QUARRIN_ASSERT_AS(!acquired, R"(!Acquired && "Gateway logic broken.")");

    *insideProcessing_ = insideProcessing;
    flag_->Hold();
    if (ActionHandler* handler = handler_.exchange(nullptr)) {
      lock_ = std::move(flag_);
      SafeFinishRun(*handler, Common::Success);
    } else {
      flag_.reset();
    }
    *insideProcessing_ = false;
  }

 private:
  const Mode mode_;
  std::unique_ptr<Gateway::Flag>& lock_;
  EnvironmentPreservingHandler wrapper_;
  std::atomic<ActionHandler*> handler_ = &wrapper_;  // Taken by whoever completes it.
  const std::shared_ptr<std::atomic<bool>> insideProcessing_ = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<FlagLogic> flag_;
  std::atomic<bool> acquired_ = false;
  std::atomic<bool> cancelled_ = false;
};

// Lets the remaining grants go on elsewhere when a granted handler blocks. Its metronome is never started.
class GatewayLogic::DetachSatisfyProcess final : public SynchronizationFork {
 public:
  explicit DetachSatisfyProcess(GatewayLogic& logic) : logic_(logic) {}

 private:
  bool IsDetachmentNeeded(void* /*context*/) override { return logic_.IsFrontGrantable(); }

  std::unique_ptr<Work> MakeDetachedWork() override {
    auto process = [logic = logic_.shared_from_this()] { logic->ProcessQueue(); };
    return std::make_unique<SilentWorkAdaptor<decltype(process)>>(std::move(process));
  }

  GatewayLogic& logic_;
};

std::unique_ptr<Gateway::Flag> GatewayLogic::TakeExclusiveClaim() {
  auto flag = std::make_unique<FlagLogic>(shared_from_this(), nullptr);
  flag->Hold();
  return flag;
}

std::shared_ptr<Job> GatewayLogic::Acquire(Mode mode, std::unique_ptr<Gateway::Flag>& lock, ActionHandler& handler) {
  QUARRIN_ASSERT_AS(!lock, R"(!Lock.get() && "Gateway flag is already acquired.")");

  // The queue's node comes first, so that a request which exists can always be queued.
  Queue entry(1);
  const auto request = std::make_shared<CaptureRequest>(shared_from_this(), mode, lock, handler);
  entry.front() = request;
  {
    const std::lock_guard guard(mutex_);
    if (!IsGrantable(mode) || !MayOvertakeQueue(mode)) {
      queue_.splice(queue_.end(), entry);
      return request;
    }
    AddClaim(mode);
  }
  request->Grant(/*insideProcessing=*/false);
  return request;
}

bool GatewayLogic::IsGrantable(Mode mode) const {
  return mode == Mode::Exclusive ? state_ == STATE_OPEN : state_ != STATE_EXCLUSIVE;
}

bool GatewayLogic::MayOvertakeQueue(Mode mode) const {
  return std::all_of(queue_.begin(), queue_.end(), [mode](const std::shared_ptr<CaptureRequest>& waiting) {
    return mode == Mode::Shared && waiting->GetMode() == Mode::Shared;
  });
}

void GatewayLogic::AddClaim(Mode mode) {
  if (mode == Mode::Exclusive) {
    state_ = STATE_EXCLUSIVE;
  } else {
    state_ = STATE_SHARED;
    ++sharedCount_;
  }
}

bool GatewayLogic::IsFrontGrantable() {
  const std::lock_guard guard(mutex_);
  return !queue_.empty() && IsGrantable(queue_.front()->GetMode());
}

std::shared_ptr<GatewayLogic::CaptureRequest> GatewayLogic::TakeGrantable() {
  const std::lock_guard guard(mutex_);
  if (!IsFrontGrantable()) {
    return nullptr;
  }
  AddClaim(queue_.front()->GetMode());
  std::shared_ptr<CaptureRequest> request = std::move(queue_.front());
  queue_.pop_front();
  return request;
}

void GatewayLogic::ReturnClaim() {
  const std::lock_guard guard(mutex_);
  QUARRIN_ASSERT_AS(state_ != STATE_OPEN, "State != STATE_OPEN");
  QUARRIN_ASSERT_AS(state_ == STATE_EXCLUSIVE || sharedCount_ > 0, "State == STATE_EXCLUSIVE || SharedCount > 0");
  if (sharedCount_ > 0) {
    --sharedCount_;
  }
  if (sharedCount_ == 0) {
    state_ = STATE_OPEN;
  }
}

void GatewayLogic::GrantPending() {
  while (IsFrontGrantable() && Continue()) {
  }
}

void GatewayLogic::ProcessQueue() {
  if (const std::shared_ptr<CaptureRequest> request = TakeGrantable()) {
    DetachSatisfyProcess fork(*this);
    request->Grant(/*insideProcessing=*/true);
  }
  GrantPending();
}

}  // namespace Detail

Gateway::Gateway(std::unique_ptr<Flag>& lock) : logic_(std::make_shared<Detail::GatewayLogic>()) {
  // Every grant needs this error, through its fork, and a grant must not be the first use, which can fail.
  static_cast<void>(GetPendingJobEmptyError());
  lock = logic_->TakeExclusiveClaim();
}

std::shared_ptr<Job> Gateway::AcquireShared(std::unique_ptr<Flag>& lock, ActionHandler& handler) {
  return logic_->Acquire(Detail::GatewayLogic::Mode::Shared, lock, handler);
}

}  // namespace Async
