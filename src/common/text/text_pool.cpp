#include "common/text/text_pool.h"

#include <mutex>
#include <set>
#include <string>

#include "common/sync/mutex.h"

namespace Common {

const char* InternText(std::string_view text) {
  static Mutex mutex;
  static std::set<std::string, std::less<>> pool;

  const std::lock_guard lock(mutex);
  const auto found = pool.find(text);
  return (found != pool.end() ? found : pool.emplace(text).first)->c_str();
}

}  // namespace Common
