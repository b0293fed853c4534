#pragma once

#include <atomic>
#include <cstdint>

#include "common/sync/thread_id.h"

namespace Common {

// A recursive lock for static storage. It allocates nothing and makes no system call until two threads meet, and it has
// neither an initialiser nor a destructor, so it works throughout the loading and unloading of the library:
//
//   constinit RecursiveLock tableLock;
//   const RecursiveLock::Cleanup tableLockCleanup(tableLock);
class RecursiveLock {
 public:
  // Calls Destroy() on a lock at the end of its own life.
  class Cleanup {
   public:
    constexpr explicit Cleanup(RecursiveLock& lock) noexcept : lock_(lock) {}
    ~Cleanup() { lock_.Destroy(); }

    Cleanup(const Cleanup&) = delete;
    Cleanup& operator=(const Cleanup&) = delete;

   private:
    RecursiveLock& lock_;
  };

  constexpr RecursiveLock() noexcept = default;

  RecursiveLock(const RecursiveLock&) = delete;
  RecursiveLock& operator=(const RecursiveLock&) = delete;

  // Throws std::bad_alloc, without taking the lock, if the first contention finds no memory.
  void Lock();

  // Only the owner may call it.
  void Unlock();

  // Frees the semaphore. The lock stays usable: from now on each acquisition that finds no waiter frees the semaphore
  // that later contention has made.
  void Destroy();

  // The spelling that std::lock_guard and std::unique_lock need.
  void lock() { Lock(); }
  void unlock() { Unlock(); }

 private:
  class Semaphore;

  void Acquire();
  Semaphore& GetSemaphore();
  Semaphore* WaitWhileClosing() const noexcept;
  void ReleaseIdleSemaphore() noexcept;

  // The owner's nested holds plus one for each waiting thread.
  std::atomic<std::int64_t> holderCount_ = 0;
  // Guarded by the lock itself.
  std::int64_t depth_ = 0;
  std::atomic<ThreadId> owner_ = 0;
  // Owned. Null until the first contention, and a marker while the owner is releasing it.
  std::atomic<Semaphore*> semaphore_ = nullptr;
  // Guarded by the lock itself.
  bool closing_ = false;
};

}  // namespace Common
