#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "file_provider/attribute_builder_factory.h"
#include "file_provider/file_item_provider_addon.h"

namespace QelFileItemProvider {

// Offers the SmbFileItemProvider. GetProvider fails unless the host has a root key, a data store, access management,
// drivers, a unit factory and an asynchronous service.
class SmbFileItemProviderAddon final : public FileItemProviderAddonBase {
 public:
  SmbFileItemProviderAddon(std::string name, std::int32_t value, std::unique_ptr<ResolveStrategyFactory> strategies,
                           std::shared_ptr<const ItemAttributeBuilderFactory> attributeBuilders);

 private:
  std::unique_ptr<FileItemProvider> CreateFileItemProvider(const Runtime::ServiceHolder& services) const override;

  const std::unique_ptr<ResolveStrategyFactory> strategies_;
  const std::shared_ptr<const ItemAttributeBuilderFactory> attributeBuilders_;
};

}  // namespace QelFileItemProvider
