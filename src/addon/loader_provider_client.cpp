#include "addon/loader_provider_client.h"

#include <mutex>

#include "addon/errors.h"
#include "common/diagnostics/safe_assert.h"
#include "common/sync/recursive_lock.h"

namespace Core {
namespace {

class NullAddonLoader final : public AddonsLoader {
 public:
  Common::Error LoadModule(const Common::String& /*path*/) override {
    return {Errors::NoAddonLoader, "Null AddonLoader is being used.", QUARRIN_HERE};
  }

  void UnloadModules() override {}
};

class NullAddonLoaderProvider final : public AddonLoaderProvider {
 public:
  std::shared_ptr<AddonsLoader> GetLoader() override { return std::make_shared<NullAddonLoader>(); }
};

constinit Common::RecursiveLock providerLock;
const Common::RecursiveLock::Cleanup providerLockCleanup(providerLock);
NullAddonLoaderProvider defaultProvider;
constinit AddonLoaderProvider* currentProvider = nullptr;  // Guarded by providerLock.

}  // namespace

void AddonLoaderProviderClient::Set(AddonLoaderProvider* provider) {
  const std::lock_guard lock(providerLock);
  if (currentProvider != nullptr && currentProvider != provider) {
    QUARRIN_ASSERT(!"AddonLoaderProviderClient: global instance is being set more than once.");
  }
  currentProvider = provider;
}

AddonLoaderProvider& AddonLoaderProviderClient::Get() {
  const std::lock_guard lock(providerLock);
  return currentProvider != nullptr ? *currentProvider : defaultProvider;
}

}  // namespace Core
