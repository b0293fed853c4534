#include "async/tail_recursion_controller.h"

#include <mutex>
#include <utility>

#include "async/synchronization_fork.h"
#include "common/scope_exit.h"

namespace Async {

class TailRecursionController::ProcessingDetachment final : public SynchronizationFork {
 public:
  explicit ProcessingDetachment(TailRecursionController& controller) : controller_(controller) {}

  // Not the destructor's work, as a beat may be using the fork until the metronome has stopped.
  void End() {
    {
      const std::lock_guard lock(controller_.mutex_);
      if (controller_.pendingFork_ == this) {
        controller_.pendingFork_ = nullptr;
      }
    }
    StopMetronome();
  }

 private:
  bool IsDetachmentNeeded(void* /*context*/) override {
    const std::lock_guard lock(controller_.mutex_);
    return controller_.requested_;
  }

  std::unique_ptr<Work> MakeDetachedWork() override {
    auto process = [&controller = controller_, keepAlive = controller_.KeepAlive()] { controller.Process(); };
    return std::make_unique<SilentWorkAdaptor<decltype(process)>>(std::move(process));
  }

  TailRecursionController& controller_;
};

bool TailRecursionController::Continue() {
  const std::shared_ptr<void> keepAlive = KeepAlive();
  ProcessingDetachment* pendingFork = nullptr;
  if (Leave(pendingFork)) {
    Process();
    return true;
  }
  if (pendingFork != nullptr) {
    // The loop goes on without a metronome too, only not before the current iteration returns.
    CallAndTraceExceptions([&] { pendingFork->StartMetronome(); });
  }
  return false;
}

void TailRecursionController::Process() {
  const std::shared_ptr<void> keepAlive = KeepAlive();
  bool entered = false;
  // Matters only when the loop is left by an exception: an owner that has gone would never run another iteration.
  const Common::ScopeExit disown([&] {
    if (entered) {
      Disown();
    }
  });
  for (;;) {
    ProcessingDetachment fork(*this);
    const Common::ScopeExit endFork([&] { fork.End(); });
    if (!TryEnter(entered, fork)) {
      return;
    }
    entered = true;
    CallAndTraceExceptions([this] { Iterate(); });
  }
}

bool TailRecursionController::TryEnter(bool reentering, ProcessingDetachment& fork) {
  const std::lock_guard lock(mutex_);
  if (std::exchange(requested_, false)) {
    ownerThread_ = std::this_thread::get_id();
    pendingFork_ = &fork;
    return true;
  }
  if (reentering) {
    Disown();
  }
  return false;
}

void TailRecursionController::Disown() {
  const std::lock_guard lock(mutex_);
  if (ownerThread_ == std::this_thread::get_id()) {
    ownerThread_ = {};
  }
}

bool TailRecursionController::Leave(ProcessingDetachment*& pendingFork) {
  const std::lock_guard lock(mutex_);
  pendingFork = std::exchange(pendingFork_, nullptr);
  requested_ = true;
  return ownerThread_ != std::this_thread::get_id();
}

}  // namespace Async
