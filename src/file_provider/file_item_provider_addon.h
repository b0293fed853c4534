#pragma once

#include <memory>

#include "file_provider/file_item_provider.h"
#include "items/item_provider_addon.h"

namespace QelFileItemProvider {

// An add-on whose provider browses through the host's file-system drivers.
class FileItemProviderAddonBase : public Zat::ItemProviderAddOnBase {
 protected:
  using ItemProviderAddOnBase::ItemProviderAddOnBase;

 private:
  std::unique_ptr<Zat::ItemProvider> CreateItemProvider(Runtime::ComponentProvider& components) final;

  // The provider without its drivers; never null.
  virtual std::unique_ptr<FileItemProvider> CreateFileItemProvider(const Runtime::ServiceHolder& services) const = 0;
};

}  // namespace QelFileItemProvider
