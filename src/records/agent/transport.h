#pragma once

#include <cstdint>
#include <string>

#include "records/record.h"

// The network ends of the agent.
namespace Msp::Agent::Dto {

class ServerAddress : public Records::Record<ServerAddress> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::ServerAddress";
  static constexpr Field Fields[] = {
      {"Address", String},
      {"Alternatives", Array},
      {"Port", DWord},
  };

  void SetAddress(const std::string& address) { SetSerialized("Address", address); }
  void SetPort(std::uint32_t port) { SetValue("Port", port); }
};

class ZmqConfig : public Records::Record<ZmqConfig> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::ZmqConfig";
  static constexpr Field Fields[] = {
      {"ZmqPublicKey", String},
      {"ZmqPrivateKey", String},
  };
};

class UplinkClientConfig : public Records::Record<UplinkClientConfig> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::UplinkClientConfig";
  static constexpr Field Fields[] = {
      {"AgentID", String},
      {"ServerAddress", Nested<ServerAddress>},
      {"ServerZmqPublicKey", String},
      {"ClientZmq", Nested<ZmqConfig>},
      {"SessionType", String},
      {"IsSuspended", Boolean},
  };
};

class UplinkServerConfig : public Records::Record<UplinkServerConfig> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::UplinkServerConfig";
  static constexpr Field Fields[] = {
      {"ListenAddress", Nested<ServerAddress>},
      {"ServerZmq", Nested<ZmqConfig>},
      {"SessionType", String},
      {"WorkersCount", DWord},
  };
};

class UplinkInfo : public Records::Record<UplinkInfo> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::UplinkInfo";
  static constexpr Field Fields[] = {
      {"Address", Nested<ServerAddress>},
      {"ZmqPublicKey", String},
      {"SessionType", String},
      {"IsSuspended", Boolean},
  };
};

class ListenInfo : public Records::Record<ListenInfo> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::ListenInfo";
  static constexpr Field Fields[] = {
      {"Address", Nested<ServerAddress>},
      {"SessionType", String},
      {"WorkersCount", DWord},
  };
};

}  // namespace Msp::Agent::Dto
