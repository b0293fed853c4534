#include "host/components/component_provider.h"

#include "common/text/string.h"

namespace Host {

Common::DynamicCaster* ComponentProvider::GetComponent(Runtime::ComponentId id) {
  const auto component = components_.find(id);
  return component != components_.end() ? &component->second : nullptr;
}

void* ComponentProvider::Component::Cast(const char* identifier) {
  const auto part = parts.find(Common::ViewOf(identifier));
  return part != parts.end() ? part->second : nullptr;
}

}  // namespace Host
