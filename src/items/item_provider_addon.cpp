#include "items/item_provider_addon.h"

#include "items/exception_to_error.h"

namespace Vorel::Zat {

Common::Error ItemProviderAddOnBase::GetProvider(Runtime::ComponentProvider& components, ItemProvider*& provider) {
  return CatchAsError(QUARRIN_HERE, [&] {
    if (provider_ == nullptr) {
      provider_ = CreateItemProvider(components);
    }
    provider = provider_.get();
    return Common::Success;
  });
}

void ItemProviderAddOnBase::ReleaseItemProvider() {
  provider_.reset();
}

}  // namespace Vorel::Zat
