#include "common/sync/mutex.h"

#include "common/diagnostics/safe_assert.h"

namespace Common {

Mutex::~Mutex() {
  pthread_mutex_destroy(&mutex_);
}

int Mutex::Lock() noexcept {
  return pthread_mutex_lock(&mutex_);
}

void Mutex::Unlock() noexcept {
  const int ret = pthread_mutex_unlock(&mutex_);
  QUARRIN_ASSERT(ret == 0 && "Probably unlock from non-owner thread!");
}

}  // namespace Common
