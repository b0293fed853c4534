#pragma once

#include <cstdint>
#include <mutex>

namespace Common {

// A flag that threads can wait for. Any thread may call any operation, and none of them allocates.
//
// A manual-reset event, once set, stays set and releases every waiter. An automatic-reset event releases the longest
// waiter, or else stays set until one wait takes it. A thread whose wait has returned may destroy the event at once,
// even if the Set() that woke it has not yet returned.
class Event {
 public:
  static constexpr std::uint32_t NoTimeout = 0xFFFFFFFF;

  Event(bool manualReset, bool signalled) noexcept;

  // Reports an assertion if a thread is still waiting.
  ~Event();

  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set() noexcept;

  // Returns whether the event was set in time; a wait that times out consumes nothing. A time-out of 0 does not block.
  bool Wait(std::uint32_t milliseconds = NoTimeout) noexcept;

 private:
  struct Waiter;

  // Returns the link of the list that points to `waiter`; for null, that is the end of the list.
  Waiter*& FindLinkTo(const Waiter* waiter) noexcept;

  // Guards the waiters and the state.
  std::mutex mutex_;
  // In order of arrival. Each entry lives on the stack of its thread.
  Waiter* waiters_ = nullptr;
  const bool manualReset_;
  bool signalled_;
};

}  // namespace Common
