#pragma once

#include <string>

#include "records/agent/transport.h"
#include "records/configuration/option.h"
#include "records/record.h"
#include "records/serialization/credentials.h"

namespace Msp::Agent::Dto {

// Where the agent registers, who it is and how it connects. Its secrets are plain strings, as the host expects them.
class Configuration : public Records::Record<Configuration, ::Configuration::Option> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::Configuration";
  static constexpr Common::StringView AlsoIs = u"CopyableToMedia";
  static constexpr Field Fields[] = {
      {"PortalAddress", Nested<ServerAddress>},
      {"RegistrationServer", Nested<ServerAddress>},
      {"Authentication", Serialized<Common::Credentials>},
      {"AgentID", String},
      {"AgentSecret", String},
      {"Zmq", Nested<ZmqConfig>},
      {"Uplink", Nested<UplinkInfo>},
      {"Listening", Nested<ListenInfo>},
      {"Timestamp", String},
  };

  std::string GetAgentID() const { return GetSerialized<std::string>("AgentID"); }

  Common::Credentials GetAuthentication() const { return GetSerialized<Common::Credentials>("Authentication"); }

  // Traits of the old "UserName" and "Password", such as "Obscured", go with them.
  void SetAuthentication(const Common::Credentials& credentials) { SetSerialized("Authentication", credentials); }

  // A change made through the address shows in this record. Valid until the property is replaced or removed.
  ServerAddress GetRegistrationServer() const { return GetSubRecord<ServerAddress>("RegistrationServer"); }

  void SetTimestamp(const Common::String& timestamp) { SetValue("Timestamp", timestamp); }
};

}  // namespace Msp::Agent::Dto
