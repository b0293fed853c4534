#include "host/components/loaded_module.h"

#include <dlfcn.h>

#include <stdexcept>

#include "common/text/utf.h"
#include "host/platform/async_service.h"
#include "items/item_provider_addon.h"
#include "module/load_addons.h"
#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "por/model/unit.h"
#include "protection/addon.h"

namespace Host {
namespace {

std::string GetItemTypeName(const Vorel::Qel::Protector& protector) {
  const auto reference = protector.GetItemType();
  return Common::ConvertToUtf8(
      Por::Util::GetUnitValue<Common::String>(Por::Util::GetProperty(*reference, "ItemType").GetValue()));
}

}  // namespace

LoadedModule::LoadedModule(const std::string& file, Runtime::ComponentProvider& components, int traceLevel)
    : components_(components), library_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  void* const entry = library_ != nullptr ? dlsym(library_.get(), "LoadAddons") : nullptr;
  if (entry == nullptr) {
    throw std::runtime_error(dlerror());
  }
  // The module's exception would outlive its code, so only the text is passed on.
  try {
    reinterpret_cast<decltype(&LoadAddons)>(entry)(this);
  } catch (const Common::Error& error) {
    throw std::runtime_error(Common::ConvertToUtf8(error.GetMessage()));
  }
  for (const auto& addon : addons_) {
    addon->Initialize({.traceLevel = traceLevel});
  }
}

LoadedModule::~LoadedModule() {
  DrainAsyncService();
}

Vorel::Zat::ItemProvider& LoadedModule::GetProvider(std::string_view addonName) const {
  for (const auto& addon : addons_) {
    auto* const service = Common::CastTo<Vorel::Zat::ItemProviderAddOn>(*addon);
    Vorel::Zat::ItemProvider* provider = nullptr;
    if (service != nullptr && addon->GetName() == addonName) {
      Common::ThrowIfFailed(service->GetProvider(components_, provider));
    }
    if (provider != nullptr) {
      return *provider;
    }
  }
  throw std::runtime_error("The module has no item provider " + std::string(addonName) + ".");
}

Vorel::Qel::Protector* LoadedModule::FindProtector(std::string_view itemType) const {
  for (const auto& addon : addons_) {
    Vorel::Qel::Protector* protector = nullptr;
    if (auto* const service = Common::CastTo<Vorel::Qel::ProtectionAddon>(*addon)) {
      Common::ThrowIfFailed(service->GetProtector(components_, protector));
    }
    if (protector != nullptr && GetItemTypeName(*protector) == itemType) {
      return protector;
    }
  }
  return nullptr;
}

void LoadedModule::Unload::operator()(void* library) const {
  dlclose(library);
}

void LoadedModule::Add(std::unique_ptr<Core::Addon>& addon) {
  addons_.push_back(std::move(addon));
}

}  // namespace Host
