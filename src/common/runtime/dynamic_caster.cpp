#include "common/runtime/dynamic_caster.h"

#include "common/text/string.h"

namespace Common {

void* DynamicCasterImpl::Cast(const char* identifier) {
  const auto found = parts_.find(ViewOf(identifier));
  return found != parts_.end() ? found->second : nullptr;
}

}  // namespace Common
