#include "common/sync/recursive_lock.h"

#include <sched.h>
#include <semaphore.h>

#include <memory>

namespace Common {

class RecursiveLock::Semaphore {
 public:
  Semaphore() noexcept { sem_init(&handle_, /*pshared=*/0, /*value=*/0); }
  ~Semaphore() { sem_destroy(&handle_); }

  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Stands in the place of the semaphore while the owner decides whether to free it.
  static Semaphore* ClosingMarker() noexcept {
    return reinterpret_cast<Semaphore*>(UINTPTR_MAX);  // NOLINT(performance-no-int-to-ptr)
  }

  void Post() noexcept { sem_post(&handle_); }

  void Wait() noexcept {
    while (sem_wait(&handle_) != 0) {
      // A signal has interrupted the wait.
    }
  }

 private:
  sem_t handle_{};
};

void RecursiveLock::Lock() {
  const ThreadId self = GetCurrentThreadId();
  // Relaxed order is enough: only this thread ever stores its own identifier.
  if (owner_.load(std::memory_order_relaxed) == self) {
    ++holderCount_;
  } else {
    Acquire();
    owner_.store(self, std::memory_order_relaxed);
  }
  ++depth_;
  if (closing_) {
    ReleaseIdleSemaphore();
  }
}

void RecursiveLock::Unlock() {
  if (--depth_ > 0) {
    --holderCount_;
    return;
  }
  owner_.store(0, std::memory_order_relaxed);
  if (--holderCount_ > 0) {
    GetSemaphore().Post();
  }
}

void RecursiveLock::Destroy() {
  Lock();
  closing_ = true;
  ReleaseIdleSemaphore();
  Unlock();
}

void RecursiveLock::Acquire() {
  std::int64_t noHolders = 0;
  if (holderCount_.compare_exchange_strong(noHolders, 1)) {
    return;
  }
  // A waiter cannot withdraw once it is counted, so the step that may throw comes first. This also spares Unlock() the
  // allocation.
  GetSemaphore();
  if (holderCount_++ > 0) {
    GetSemaphore().Wait();
  }
}

RecursiveLock::Semaphore& RecursiveLock::GetSemaphore() {
  for (;;) {
    if (Semaphore* const existing = WaitWhileClosing()) {
      return *existing;
    }
    auto created = std::make_unique<Semaphore>();
    Semaphore* none = nullptr;
    if (semaphore_.compare_exchange_strong(none, created.get())) {
      return *created.release();
    }
  }
}

RecursiveLock::Semaphore* RecursiveLock::WaitWhileClosing() const noexcept {
  for (;;) {
    Semaphore* const semaphore = semaphore_;
    if (semaphore != Semaphore::ClosingMarker()) {
      return semaphore;
    }
    sched_yield();
  }
}

void RecursiveLock::ReleaseIdleSemaphore() noexcept {
  // The marker goes in before the waiters are counted: a thread that arrives later cannot pick up the semaphore that is
  // about to be freed.
  Semaphore* const semaphore = semaphore_.exchange(Semaphore::ClosingMarker());
  if (depth_ < holderCount_) {
    semaphore_ = semaphore;
    return;
  }
  semaphore_ = nullptr;
  delete semaphore;
}

}  // namespace Common
