#include "clients/agent/agent_core_flag.h"

#include "clients/agent/agent_core_client.h"
#include "common/runtime/service_holder.h"

namespace Msp::Agent {
namespace {

constexpr std::uint32_t TimeoutSeconds = 30;

}  // namespace

bool QueryAgentCoreFlag(Runtime::ComponentProvider& provider) {
  const Runtime::ServiceHolder services(provider);
  auto* const factory = services.FindService<TessiqClient::ClientFactory>(Runtime::ComponentId::AgentCoreClientFactory);
  if (factory == nullptr) {
    return false;
  }
  const TessiqClient::ClientSettings settings{
      .local = true, .connectTimeout = TimeoutSeconds, .requestTimeout = TimeoutSeconds};
  std::unique_ptr<TessiqClient::Client> client;
  factory->CreateClient(settings, client);
  return client != nullptr && client->QueryInfo().registered;
}

}  // namespace Msp::Agent
