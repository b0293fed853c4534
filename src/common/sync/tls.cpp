#include "common/sync/tls.h"

#include <pthread.h>

#include "common/diagnostics/safe_assert.h"

namespace Common::Tls {

Key Allocate(void (*cleanup)(void*)) noexcept {
  pthread_key_t key{};
  return pthread_key_create(&key, cleanup) == 0 ? static_cast<Key>(key) : OUT_OF_INDEXES;
}

bool Free(Key key) noexcept {
  QUARRIN_ASSERT(key != Common::Tls::OUT_OF_INDEXES);
  return pthread_key_delete(static_cast<pthread_key_t>(key)) == 0;
}

void* GetValue(Key key) noexcept {
  QUARRIN_ASSERT(key != Common::Tls::OUT_OF_INDEXES);
  return pthread_getspecific(static_cast<pthread_key_t>(key));
}

bool SetValue(Key key, void* value) noexcept {
  QUARRIN_ASSERT(key != Common::Tls::OUT_OF_INDEXES);
  return pthread_setspecific(static_cast<pthread_key_t>(key), value) == 0;
}

}  // namespace Common::Tls
