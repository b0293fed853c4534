#pragma once

#include <pthread.h>

namespace Common {

// A recursive mutex: the owner may lock it again, and each Lock() needs one Unlock().
//
// Construction makes no call, so a static instance is ready before any initialiser has run.
class Mutex {
 public:
  constexpr Mutex() noexcept = default;
  ~Mutex();

  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // Returns the POSIX result, which is 0 unless the nesting count overflows.
  int Lock() noexcept;

  // A call by a thread other than the owner reports an assertion and changes nothing.
  void Unlock() noexcept;

  // The spelling that std::lock_guard and std::unique_lock need.
  void lock() noexcept { Lock(); }
  void unlock() noexcept { Unlock(); }

 private:
  pthread_mutex_t mutex_ = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

}  // namespace Common
