#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/non_copyable.h"

// The host's way to the agent core.
namespace TessiqClient {

struct ClientSettings {
  bool local = false;
  std::uint32_t connectTimeout = 0;  // Both in seconds.
  std::uint32_t requestTimeout = 0;
  std::function<void()> onConnected = nullptr;
  std::function<void()> onDisconnected = nullptr;
};

// The module reads only `registered`.
struct ClientInfo {
  std::string agentId;
  std::string version;
  bool registered = false;
  std::string serverAddress;
};

class Client : public Common::NonCopyable {
 public:
  // Blocks until the agent core has answered.
  virtual ClientInfo QueryInfo() = 0;
};

// Runtime::ComponentId::AgentCoreClientFactory.
class ClientFactory : public Common::NonCopyable {
 public:
  virtual void CreateClient(const ClientSettings& settings, std::unique_ptr<Client>& client) = 0;
};

}  // namespace TessiqClient
