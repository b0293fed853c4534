#pragma once

#include "common/runtime/service_holder.h"
#include "host/components/agent_core.h"
#include "host/components/component_provider.h"
#include "host/components/credentials_resolver.h"
#include "host/components/driver_accessor.h"
#include "host/components/message_processor.h"
#include "host/components/post_office.h"
#include "host/components/profile_store.h"
#include "host/components/root_key_provider.h"

namespace Host {

// A provider that offers the stand-in components, all empty at first. It must outlive whatever uses them.
struct StandardComponents {
  StandardComponents();

  PostOffice postOffice;
  Dml::ObjectRegistry objectRegistry;
  MessageProcessor messageProcessor{postOffice};
  RootKeyProvider rootKey;
  DriverAccessor drivers;
  CredentialsResolver resolver;
  ProfileStore profiles;
  AgentCore agentCore;

  ComponentProvider provider;
  const Runtime::ServiceHolder services{provider};
};

}  // namespace Host
