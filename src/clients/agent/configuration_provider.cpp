#include "clients/agent/configuration_provider.h"

#include "records/agent/configuration.h"

namespace Msp::Agent::Configuration {
namespace {

constexpr std::uint32_t RegistrationPort = 443;

}  // namespace

Common::String Provider::GetName() const {
  return Common::String(Dto::Configuration::TypeName);
}

::Configuration::Option Provider::GetDefault() const {
  Dto::Configuration configuration(factory_);
  configuration.SetAuthentication({});
  Dto::ServerAddress server = configuration.GetRegistrationServer();
  server.SetAddress(QUARRIN_REGISTRATION_ADDRESS);
  server.SetPort(RegistrationPort);
  return ::Configuration::Option(configuration.GetData());
}

}  // namespace Msp::Agent::Configuration
