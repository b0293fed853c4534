#include "common/sync/event.h"

#include <chrono>
#include <condition_variable>

#include "common/diagnostics/safe_assert.h"

namespace Common {

// Each waiter has a condition variable of its own, so that Set() chooses whom to wake.
struct Event::Waiter {
  std::condition_variable wakeUp;
  bool woken = false;
  Waiter* next = nullptr;
};

Event::Event(bool manualReset, bool signalled) noexcept : manualReset_(manualReset), signalled_(signalled) {}

Event::~Event() {
  const std::lock_guard lock(mutex_);
  QUARRIN_ASSERT_AS(waiters_ == nullptr,
                    R"(EVENT_DATA.Waiters->empty() || !"Destroying Event which is being Wait()'ed for")");
}

void Event::Set() noexcept {
  const std::lock_guard lock(mutex_);
  if (signalled_) {
    return;
  }
  signalled_ = true;
  for (Waiter* waiter = waiters_; waiter != nullptr && signalled_; waiter = waiter->next) {
    if (!waiter->woken) {
      waiter->woken = true;
      waiter->wakeUp.notify_one();
      signalled_ = manualReset_;
    }
  }
}

bool Event::Wait(std::uint32_t milliseconds) noexcept {
  std::unique_lock lock(mutex_);
  if (signalled_) {
    signalled_ = manualReset_;
    return true;
  }
  if (milliseconds == 0) {
    return false;
  }

  Waiter waiter;
  FindLinkTo(nullptr) = &waiter;
  const auto isWoken = [&waiter] { return waiter.woken; };
  if (milliseconds == NoTimeout) {
    waiter.wakeUp.wait(lock, isWoken);
  } else {
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(milliseconds);
    waiter.wakeUp.wait_until(lock, deadline, isWoken);
  }
  FindLinkTo(&waiter) = waiter.next;
  return waiter.woken;
}

Event::Waiter*& Event::FindLinkTo(const Waiter* waiter) noexcept {
  Waiter** link = &waiters_;
  while (*link != waiter) {
    link = &(*link)->next;
  }
  return *link;
}

}  // namespace Common
