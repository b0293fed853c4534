#include "common/runtime/service_holder.h"

#include "common/error/make_error.h"
#include "common/runtime/component_registry.h"
#include "common/runtime/errors.h"

namespace Runtime {

using Common::MessageKey;

Dml::PostOffice* ServiceHolder::GetPostOffice() const {
  if (auto* const service = FindService<Dml::PostOffice>(ComponentId::PostOffice)) {
    return service;
  }
  throw Common::MakeError(Errors::PostOfficeServiceMissing, MessageKey::PostOfficeServiceMissing, QUARRIN_HERE);
}

Dml::ObjectRegistry* ServiceHolder::GetObjectRegistry() const {
  if (auto* const service = FindService<Dml::ObjectRegistry>(ComponentId::ObjectRegistry)) {
    return service;
  }
  throw Common::MakeError(Errors::ObjectRegistryServiceMissing, MessageKey::ObjectRegistryServiceMissing, QUARRIN_HERE);
}

Tol::MessageProcessor* ServiceHolder::GetMessageProcessor() const {
  if (auto* const service = FindService<Tol::MessageProcessor>(ComponentId::MessageProcessor)) {
    return service;
  }
  throw Common::MakeError(Errors::MessageProcessorServiceMissing, MessageKey::MessageProcessorServiceMissing,
                          QUARRIN_HERE);
}

void ServiceHolder::ThrowServiceMissing(ComponentId id, const char* interfaceId) const {
  // Without its leading "P" the identifier names the type itself.
  throw HasService(id) ? MakeBadCastError(id, interfaceId + 1) : MakeNotFoundError(id);
}

}  // namespace Runtime
