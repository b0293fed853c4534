#pragma once

#include "common/non_copyable.h"
#include "common/runtime/service_holder.h"
#include "items/item_key.h"

namespace Vorel::Qel {

// The host's component Runtime::ComponentId::RootKeyProvider.
class RootKeyProviderComponent : public Common::NonCopyable {
 public:
  // The key of the machine itself, below which everything is browsed.
  virtual Zat::ItemKey GetRootKey() const = 0;
};

// Throws when the host has no such component.
inline Zat::ItemKey GetMachineRootKey(const Runtime::ServiceHolder& services) {
  return services.GetService<RootKeyProviderComponent>(Runtime::ComponentId::RootKeyProvider)->GetRootKey();
}

}  // namespace Vorel::Qel
