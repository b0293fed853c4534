#pragma once

#include <pthread.h>

namespace Common {

// Identifies a running thread. No thread has the identifier 0.
using ThreadId = pthread_t;

inline ThreadId GetCurrentThreadId() noexcept {
  return pthread_self();
}

}  // namespace Common
