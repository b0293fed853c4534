#pragma once

#include <memory>
#include <mutex>

#include "addon/addon_impl.h"
#include "common/error/error.h"
#include "common/runtime/component_provider.h"
#include "items/item_provider.h"

namespace Vorel::Zat {

// The service of an add-on that offers items. GetProvider may be called from any threads at once; ReleaseItemProvider
// must not run at the same time as it.
class ItemProviderAddOn : public Common::NonCopyable {
 public:
  // The add-on owns the provider, which is valid until it is released or the add-on is destroyed. On failure `provider`
  // is left alone and the host may ask again.
  virtual Common::Error GetProvider(Runtime::ComponentProvider& components, ItemProvider*& provider) = 0;

  // No request may be running.
  virtual void ReleaseItemProvider() = 0;
};

// Makes the provider on first request and keeps it. However many threads ask first, it is made once.
class ItemProviderAddOnBase : public Core::AddOnImplBase<ItemProviderAddOn> {
 public:
  Common::Error GetProvider(Runtime::ComponentProvider& components, ItemProvider*& provider) override;
  void ReleaseItemProvider() override;

 protected:
  using AddOnImplBase::AddOnImplBase;

 private:
  // What it throws becomes the result of GetProvider.
  virtual std::unique_ptr<ItemProvider> CreateItemProvider(Runtime::ComponentProvider& components) = 0;

  std::mutex mutex_;
  std::unique_ptr<ItemProvider> provider_;  // Guarded by mutex_.
};

}  // namespace Vorel::Zat
