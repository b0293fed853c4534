#pragma once

#include "common/runtime/component_provider.h"
#include "common/runtime/view_unit_factory.h"

namespace Dml {
class ObjectRegistry;
class PostOffice;
}  // namespace Dml

namespace Tol {
class MessageProcessor;
}  // namespace Tol

namespace Runtime {

// Finds the host's services. It borrows the provider and everything it returns, and caches nothing: each call asks the
// host again. Copies are cheap and may be used on any thread.
class ServiceHolder {
 public:
  explicit ServiceHolder(ComponentProvider& provider) : provider_(&provider) {}

  ComponentProvider& GetProvider() const { return *provider_; }

  bool HasService(ComponentId id) const { return provider_->GetComponent(id) != nullptr; }

  // Null when the component is missing or does not offer the interface.
  template <typename Interface>
  Interface* FindService(ComponentId id) const {
    Common::DynamicCaster* const component = provider_->GetComponent(id);
    return component != nullptr ? Common::CastTo<Interface>(*component) : nullptr;
  }

  // Never null: throws Errors::ComponentNotFound or Errors::ComponentInterfaceMissing.
  template <typename Interface>
  Interface* GetService(ComponentId id) const {
    Interface* const service = FindService<Interface>(id);
    if (service == nullptr) {
      ThrowServiceMissing(id, Common::InterfaceId<Interface>());
    }
    return service;
  }

  // Never null: each throws an error of its own, whether the component or only the interface is missing.
  Dml::PostOffice* GetPostOffice() const;
  Dml::ObjectRegistry* GetObjectRegistry() const;
  Tol::MessageProcessor* GetMessageProcessor() const;

  // The host's default unit factory, or null.
  Por::Construction::UnitFactory* GetUnitFactory() const { return Por::GetViewUnitFactory(); }

 private:
  [[noreturn]] void ThrowServiceMissing(ComponentId id, const char* interfaceId) const;

  ComponentProvider* provider_;
};

}  // namespace Runtime
