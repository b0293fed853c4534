#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addon/addon.h"
#include "common/diagnostics/trace.h"
#include "common/runtime/component_provider.h"

namespace Vorel {
namespace Qel {
class Protector;
}  // namespace Qel
namespace Zat {
class ItemProvider;
}  // namespace Zat
}  // namespace Vorel

namespace Host {

// A module in memory, with its initialised add-ons.
//
// Items, units, errors and jobs that the module has made refer to its code, so they must be gone before this is.
class LoadedModule final : private Core::AddonRegistrar {
 public:
  // Borrows `components`. Throws std::runtime_error when the file cannot be loaded or is no module.
  LoadedModule(const std::string& file, Runtime::ComponentProvider& components,
               int traceLevel = Common::TraceLevels::Information);

  // Waits for the asynchronous service and the components' deliveries to release the module's work, then unloads it.
  ~LoadedModule();

  // In the order in which they were handed over.
  const std::vector<std::unique_ptr<Core::Addon>>& GetAddons() const { return addons_; }

  // Throws the add-on's error, and std::runtime_error when there is no item-provider add-on of that name.
  Vorel::Zat::ItemProvider& GetProvider(std::string_view addonName) const;

  // Null when no add-on answers for the type. Throws an add-on's error.
  Vorel::Qel::Protector* FindProtector(std::string_view itemType) const;

 private:
  struct Unload {
    void operator()(void* library) const;
  };

  void Add(std::unique_ptr<Core::Addon>& addon) override;

  Runtime::ComponentProvider& components_;
  const std::unique_ptr<void, Unload> library_;
  std::vector<std::unique_ptr<Core::Addon>> addons_;
};

}  // namespace Host
