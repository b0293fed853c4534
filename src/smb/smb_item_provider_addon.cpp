#include "smb/smb_item_provider_addon.h"

#include <utility>

#include "async/service.h"
#include "common/error/make_error.h"
#include "items/errors.h"
#include "items/root_key_provider.h"
#include "por/model/basic_operations.h"
#include "smb/quarrin.h"

namespace QelFileItemProvider {

SmbFileItemProviderAddon::SmbFileItemProviderAddon(std::string name, std::int32_t value,
                                                   std::unique_ptr<ResolveStrategyFactory> strategies,
                                                   std::shared_ptr<const ItemAttributeBuilderFactory> attributeBuilders)
    : FileItemProviderAddonBase(std::move(name), value),
      strategies_(std::move(strategies)),
      attributeBuilders_(std::move(attributeBuilders)) {}

std::unique_ptr<FileItemProvider> SmbFileItemProviderAddon::CreateFileItemProvider(
    const Runtime::ServiceHolder& services) const {
  const Zat::ItemKey machine = Qel::GetMachineRootKey(services);
  Por::Construction::UnitFactory& factory = Por::RequireUnitFactory(services.GetUnitFactory());
  Async::Service* const service = Async::GetService();
  if (service == nullptr) {
    throw Common::MakeError(Vorel::Errors::ProviderFailed, Common::MessageKey::AsyncServiceMissing, QUARRIN_HERE);
  }
  auto strategy = strategies_->Create({machine}, attributeBuilders_->Create(services, machine), services);
  return std::make_unique<SmbFileItemProvider>(*service, factory, std::move(strategy), services);
}

}  // namespace QelFileItemProvider
