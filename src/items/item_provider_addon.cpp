#include "items/item_provider_addon.h"

#include "items/exception_to_error.h"

namespace Vorel::Zat {

Common::Error ItemProviderAddOnBase::GetProvider(Runtime::ComponentProvider& components, ItemProvider*& provider) {
  return CatchAsError(QUARRIN_HERE, [&] {
    // Held while the provider is made: a second one, made beside it and then dropped, could already be in use.
    const std::lock_guard lock(mutex_);
    if (provider_ == nullptr) {
      provider_ = CreateItemProvider(components);
    }
    provider = provider_.get();
    return Common::Success;
  });
}

void ItemProviderAddOnBase::ReleaseItemProvider() {
  std::unique_ptr<ItemProvider> released;
  {
    const std::lock_guard lock(mutex_);
    released = std::move(provider_);
  }
  // It goes only now, as its destruction may call out to the host.
}

}  // namespace Vorel::Zat
