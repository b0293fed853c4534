#pragma once

#include <cstdint>

#include "common/non_copyable.h"
#include "common/runtime/dynamic_caster.h"

namespace Runtime {

// The host numbers its components. These are the ones that the module asks for.
enum class ComponentId : std::uint32_t {
  PostOffice = 272,
  ObjectRegistry = 273,
  MessageProcessor = 304,
  RootKeyProvider = 317,
  VfsAccessor = 422,
  AccessManagement = 627,
  AgentCoreClientFactory = 722,
};

// Implemented by the host. It is asked from any thread.
class ComponentProvider : public Common::NonCopyable {
 public:
  // Null when the host has no such component. The host keeps the component for as long as the module is loaded.
  virtual Common::DynamicCaster* GetComponent(ComponentId id) = 0;
};

}  // namespace Runtime
