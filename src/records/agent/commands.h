#pragma once

#include "records/agent/transport.h"
#include "records/record.h"
#include "records/serialization/credentials.h"

// The requests and responses of the agent's commands.
namespace Msp::Agent::Dto {

class SetRegistrationServerAddressRequest : public Records::Record<SetRegistrationServerAddressRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::SetRegistrationServerAddressRequest";
  static constexpr Field Fields[] = {
      {"PortalAddress", Nested<ServerAddress>},
      {"Authentication", Serialized<Common::Credentials>},
      {"RegistrationServerAddress", Nested<ServerAddress>},
  };
};

class RegisterAgentRequest : public Records::Record<RegisterAgentRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::RegisterAgentRequest";
  static constexpr Field Fields[] = {
      {"AgentAddress", String},
      {"AgentType", String},
      {"Token", String},
      {"RegistrationAddress", Nested<ServerAddress>},
      {"OwnerID", String},
      {"OnPremise", Boolean},
  };
};

class RegisterAgentResponse : public Records::Record<RegisterAgentResponse> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::RegisterAgentResponse";
  static constexpr Field Fields[] = {
      {"AgentID", String},
      {"Uplink", Nested<UplinkInfo>},
  };
};

class SetUplinkRequest : public Records::Record<SetUplinkRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::SetUplinkRequest";
  static constexpr Field Fields[] = {{"Uplink", Nested<UplinkInfo>}};
};

class SetUplinkResponse : public Records::Record<SetUplinkResponse> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::SetUplinkResponse";
  static constexpr Field Fields[] = {
      {"AgentID", String},
      {"ClientZmqPublicKey", String},
  };
};

class UnregisterAgentResponse : public Records::Record<UnregisterAgentResponse> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::UnregisterAgentResponse";
  static constexpr Field Fields[] = {
      {"Authentication", Serialized<Common::Credentials>},
      {"Uplink", Nested<UplinkInfo>},
  };
};

class CheckCredentialsRequest : public Records::Record<CheckCredentialsRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::CheckCredentialsRequest";
  static constexpr Field Fields[] = {
      {"Address", Nested<ServerAddress>},
      {"Credentials", Serialized<Common::Credentials>},
  };
};

class CheckCredentialsResponse : public Records::Record<CheckCredentialsResponse> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::CheckCredentialsResponse";
  static constexpr Field Fields[] = {{"IsValid", Boolean}};
};

// For a command without data.
class Empty : public Records::Record<Empty> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::Empty";
};

class ReconnectPeerRequest : public Records::Record<ReconnectPeerRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::ReconnectPeerRequest";
  static constexpr Field Fields[] = {{"ID", String}};
};

class CreateBackupAccountRequest : public Records::Record<CreateBackupAccountRequest> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::CreateBackupAccountRequest";
  static constexpr Field Fields[] = {
      {"Login", String},
      {"Email", String},
  };
};

class CreateBackupAccountResponse : public Records::Record<CreateBackupAccountResponse> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Msp::Agent::Dto::CreateBackupAccountResponse";
  static constexpr Field Fields[] = {{"UserId", String}};
};

}  // namespace Msp::Agent::Dto
