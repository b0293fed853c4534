#include "host/components/standard_components.h"

namespace Host {

StandardComponents::StandardComponents() {
  using Runtime::ComponentId;
  provider.Add<Dml::PostOffice>(ComponentId::PostOffice, postOffice);
  provider.Add<Dml::ObjectRegistry>(ComponentId::ObjectRegistry, objectRegistry);
  provider.Add<Tol::MessageProcessor>(ComponentId::MessageProcessor, messageProcessor);
  provider.Add<Vorel::Qel::RootKeyProviderComponent>(ComponentId::RootKeyProvider, rootKey);
  provider.Add<FileManagement::Addon::VfsAccessor>(ComponentId::VfsAccessor, drivers);
  provider.Add<AccessManagement::CredentialsResolverManager>(ComponentId::AccessManagement, resolver);
  provider.Add<AccessManagement::ProfileVault>(ComponentId::AccessManagement, profiles);
  provider.Add<AccessManagement::ProfileView>(ComponentId::AccessManagement, profiles);
  provider.Add<TessiqClient::ClientFactory>(ComponentId::AgentCoreClientFactory, agentCore);
}

}  // namespace Host
