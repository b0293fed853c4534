#include "common/runtime/component_registry.h"

#include "common/error/make_error.h"
#include "common/runtime/errors.h"

namespace Runtime {
namespace {

using Common::MessageKey;

struct NamedComponent {
  ComponentId id;
  std::string_view name;
};

constexpr NamedComponent ComponentRegistry[] = {
    {ComponentId{144}, "TaskManagement::TaskManager"},
    {ComponentId{182}, "ConfigurationManagement::ConfigurationManager"},
    {ComponentId::PostOffice, "Dml::PostOffice"},
    {ComponentId::ObjectRegistry, "Dml::ObjectRegistry"},
    {ComponentId{292}, "EnvironmentAccessor"},
    {ComponentId{298}, "Por::UnitFactoryProvider"},
    {ComponentId::MessageProcessor, "Tol::MesssageProcessor"},  // The host spells it so.
    {ComponentId{319}, "Messaging::MessagingSystem"},
    {ComponentId{344}, "Core::Sessions::SessionManager"},
};

}  // namespace

std::string GetComponentName(ComponentId id) {
  for (const NamedComponent& component : ComponentRegistry) {
    if (component.id == id) {
      return std::string(component.name);
    }
  }
  return {};
}

Common::Error MakeNotFoundError(ComponentId id) {
  if (const std::string name = GetComponentName(id); !name.empty()) {
    return Common::MakeError(Errors::ComponentNotFound, MessageKey::ComponentNotFound, QUARRIN_HERE, name);
  }
  return Common::MakeError(Errors::ComponentNotFound, MessageKey::ComponentIdNotFound, QUARRIN_HERE,
                           static_cast<std::uint32_t>(id));
}

Common::Error MakeBadCastError(ComponentId id, std::string_view interfaceName) {
  if (const std::string name = GetComponentName(id); !name.empty()) {
    return Common::MakeError(Errors::ComponentInterfaceMissing, MessageKey::ComponentInterfaceMissing, QUARRIN_HERE,
                             name, interfaceName);
  }
  return Common::MakeError(Errors::ComponentInterfaceMissing, MessageKey::ComponentIdInterfaceMissing, QUARRIN_HERE,
                           static_cast<std::uint32_t>(id), interfaceName);
}

}  // namespace Runtime
