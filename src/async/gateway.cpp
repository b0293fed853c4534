#include "async/gateway.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

#include "async/base_job.h"
#include "async/error.h"
#include "async/synchronization_fork.h"
#include "async/tail_recursion_controller.h"
#include "async/thread_environment.h"
#include "common/diagnostics/safe_assert.h"
#include "common/sync/mutex.h"
#include "common/text/localized_text.h"

namespace Async {
namespace Detail {

// Only the creator ever holds the exclusive claim, so every request is for a shared one.
class GatewayLogic final : public TailRecursionController, public std::enable_shared_from_this<GatewayLogic> {
 public:
  std::unique_ptr<Gateway::Flag> TakeExclusiveClaim();
  std::shared_ptr<Job> AcquireShared(std::unique_ptr<Gateway::Flag>& lock, ActionHandler& handler);

 private:
  class FlagLogic;
  class CaptureRequest;
  class DetachSatisfyProcess;

  using Queue = std::list<std::shared_ptr<CaptureRequest>>;

  enum State { STATE_OPEN, STATE_EXCLUSIVE, STATE_SHARED };

  std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }
  void Iterate() override { ProcessQueue(); }

  bool IsFrontGrantable();
  std::shared_ptr<CaptureRequest> TakeGrantable();
  void AddSharedClaim();
  void ReturnClaim();
  void GrantPending();
  void ProcessQueue();

  Common::Mutex mutex_;  // Guards the members below.
  Queue queue_;
  State state_ = STATE_EXCLUSIVE;
  std::int64_t sharedCount_ = 0;
};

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
  CaptureRequest(std::shared_ptr<GatewayLogic> logic, std::unique_ptr<Gateway::Flag>& lock, ActionHandler& handler)
      : lock_(lock), wrapper_(handler), flag_(std::make_unique<FlagLogic>(std::move(logic), insideProcessing_)) {}

  ~CaptureRequest() override {
    QUARRIN_ASSERT_AS(acquired_ || cancelled_,
                      R"((Acquired || Cancelled) && "Premature async gateway job destruction.")");
  }

  Description Describe() const override {
    return {QUARRIN_HERE, Common::Format(Common::MessageKey::GatewaySharedRequestDescription)};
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

std::shared_ptr<Job> GatewayLogic::AcquireShared(std::unique_ptr<Gateway::Flag>& lock, ActionHandler& handler) {
  QUARRIN_ASSERT_AS(!lock, R"(!Lock.get() && "Gateway flag is already acquired.")");

  // The queue's node comes first, so that a request which exists can always be queued.
  Queue entry(1);
  const auto request = std::make_shared<CaptureRequest>(shared_from_this(), lock, handler);
  entry.front() = request;
  {
    const std::lock_guard guard(mutex_);
    if (state_ == STATE_EXCLUSIVE) {
      queue_.splice(queue_.end(), entry);
      return request;
    }
    AddSharedClaim();
  }
  request->Grant(/*insideProcessing=*/false);
  return request;
}

bool GatewayLogic::IsFrontGrantable() {
  const std::lock_guard guard(mutex_);
  return !queue_.empty() && state_ != STATE_EXCLUSIVE;
}

std::shared_ptr<GatewayLogic::CaptureRequest> GatewayLogic::TakeGrantable() {
  const std::lock_guard guard(mutex_);
  if (!IsFrontGrantable()) {
    return nullptr;
  }
  AddSharedClaim();
  std::shared_ptr<CaptureRequest> request = std::move(queue_.front());
  queue_.pop_front();
  return request;
}

// The caller holds mutex_.
void GatewayLogic::AddSharedClaim() {
  state_ = STATE_SHARED;
  ++sharedCount_;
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
  return logic_->AcquireShared(lock, handler);
}

}  // namespace Async
