#pragma once

#include <atomic>

#include "clients/agent/agent_core_client.h"

namespace Host {

// An agent core that knows only whether the agent is registered. Any thread may call it.
class AgentCore final : public TessiqClient::ClientFactory {
 public:
  enum class State { Unregistered, Registered, Unreachable };

  // It starts as Unregistered. While it is Unreachable, no client is made.
  void SetState(State state) { state_ = state; }

  void CreateClient(const TessiqClient::ClientSettings& settings,
                    std::unique_ptr<TessiqClient::Client>& client) override;

 private:
  class Client;

  std::atomic<State> state_ = State::Unregistered;
};

}  // namespace Host
