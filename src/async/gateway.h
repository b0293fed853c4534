#pragma once

#include <memory>

#include "async/action.h"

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

}  // namespace Async
