#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "common/runtime/component_provider.h"

namespace Host {

// Puts components together from the interfaces that it is given, which it borrows:
//
//   provider.Add<Dml::PostOffice>(Runtime::ComponentId::PostOffice, postOffice);
//
// Any thread may ask for a component, but only while nobody changes the provider.
class ComponentProvider final : public Runtime::ComponentProvider {
 public:
  // Makes the component, if it is new, and has it answer the cast to Interface with `service` from now on.
  template <typename Interface>
  void Add(Runtime::ComponentId id, std::type_identity_t<Interface>& service) {
    components_[id].parts[Common::InterfaceId<Interface>()] = &service;
  }

  // Leaves a component that does not offer Interface.
  template <typename Interface>
  void RemoveCast(Runtime::ComponentId id) {
    components_[id].parts.erase(Common::InterfaceId<Interface>());
  }

  void Remove(Runtime::ComponentId id) { components_.erase(id); }

  Common::DynamicCaster* GetComponent(Runtime::ComponentId id) override;

 private:
  struct Component final : Common::DynamicCaster {
    void* Cast(const char* identifier) override;

    std::map<std::string, void*, std::less<>> parts;
  };

  std::map<Runtime::ComponentId, Component> components_;
};

}  // namespace Host
