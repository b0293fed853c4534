#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "async/action.h"
#include "async/tail_recursion_controller.h"
#include "common/sync/mutex.h"

namespace Async {
namespace Detail {
class GatewayLogic;
}  // namespace Detail

// An asynchronous gate with one exclusive claim, which its creator holds from the start, or any number of shared ones.
// It may be used from any thread, and destroyed while claims or requests remain.
class Gateway final : public Common::NonCopyable {
 public:
  // A claim. Destroying the flag releases it.
  class Flag : public Common::NonCopyable {
   public:
    // Gives the claim back, once. The requests that this lets through are granted on the calling thread.
    virtual void Release() = 0;
  };

  // `lock` receives the exclusive claim.
  explicit Gateway(std::unique_ptr<Flag>& lock);

  // Puts a shared claim into the empty `lock` and then completes `handler` with success, in the thread environment of
  // this call: at once if the exclusive claim has been released, or else after that, in the order of asking. `lock`
  // must stay valid until the completion. Cancelling a request that still waits completes it at once.
  std::shared_ptr<Job> AcquireShared(std::unique_ptr<Flag>& lock, ActionHandler& handler);

 private:
  const std::shared_ptr<Detail::GatewayLogic> logic_;
};

namespace Detail {

// The state and the queue of a gateway, shared with its claims and requests. It starts exclusive.
class GatewayLogic final : public TailRecursionController, public std::enable_shared_from_this<GatewayLogic> {
 public:
  enum class Mode { Exclusive = 1, Shared = 2 };

  // The flag of the claim that the gateway starts with. Call it once.
  std::unique_ptr<Gateway::Flag> TakeExclusiveClaim();

  // As Gateway::AcquireShared(), for either mode. No request overtakes a waiting one that it would shut out.
  std::shared_ptr<Job> Acquire(Mode mode, std::unique_ptr<Gateway::Flag>& lock, ActionHandler& handler);

 private:
  class FlagLogic;
  class CaptureRequest;
  class DetachSatisfyProcess;

  using Queue = std::list<std::shared_ptr<CaptureRequest>>;

  enum State { STATE_OPEN, STATE_EXCLUSIVE, STATE_SHARED };

  std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }
  void Iterate() override { ProcessQueue(); }

  // The caller of these three holds mutex_.
  bool IsGrantable(Mode mode) const;
  bool MayOvertakeQueue(Mode mode) const;
  void AddClaim(Mode mode);

  bool IsFrontGrantable();
  std::shared_ptr<CaptureRequest> TakeGrantable();
  void ReturnClaim();
  void GrantPending();
  void ProcessQueue();

  Common::Mutex mutex_;  // Guards the members below.
  Queue queue_;
  State state_ = STATE_EXCLUSIVE;
  std::int64_t sharedCount_ = 0;
};

}  // namespace Detail
}  // namespace Async
