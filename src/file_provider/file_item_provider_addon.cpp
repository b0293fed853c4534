#include "file_provider/file_item_provider_addon.h"

namespace QelFileItemProvider {

std::unique_ptr<Zat::ItemProvider> FileItemProviderAddonBase::CreateItemProvider(
    Runtime::ComponentProvider& components) {
  const Runtime::ServiceHolder services(components);
  std::unique_ptr<FileItemProvider> provider = CreateFileItemProvider(services);
  services.GetService<FileManagement::Addon::VfsAccessor>(Runtime::ComponentId::VfsAccessor)
      ->RegisterDrivers(*provider);
  return provider;
}

}  // namespace QelFileItemProvider
