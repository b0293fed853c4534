#include "host/components/agent_core.h"

namespace Host {

class AgentCore::Client final : public TessiqClient::Client {
 public:
  explicit Client(const AgentCore& core) : core_(core) {}

  TessiqClient::ClientInfo QueryInfo() override {
    TessiqClient::ClientInfo info;
    info.registered = core_.state_ == State::Registered;
    return info;
  }

 private:
  const AgentCore& core_;
};

void AgentCore::CreateClient(const TessiqClient::ClientSettings& /*settings*/,
                             std::unique_ptr<TessiqClient::Client>& client) {
  client = state_ != State::Unreachable ? std::make_unique<Client>(*this) : nullptr;
}

}  // namespace Host
