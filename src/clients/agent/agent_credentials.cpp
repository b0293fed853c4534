#include "clients/agent/agent_credentials.h"

#include "clients/agent/obscurer.h"
#include "por/access/const_data_accessor.h"
#include "por/access/traits.h"
#include "por/model/trait_names.h"

namespace Msp::Agent {

Common::String GetAuthenticationUserName(const Dto::Configuration& configuration) {
  // An accessor that shared the unit would print it into the error for a missing property.
  const Por::ConstDataAccessor unit(&configuration.Branch());
  const bool obscured = Por::Util::HasTrait(unit["Authentication"]["UserName"].GetUnit(), Por::TraitNames::Obscured);
  const Common::String userName = configuration.GetAuthentication().userName;
  return obscured ? Serialization::CreateBlowfishObscurer()->Reveal(userName) : userName;
}

Common::Credentials GetAgentCredentials(const Dto::Configuration& configuration) {
  const bool hasId = !configuration.GetAgentID().empty();
  const Common::String userName = GetAuthenticationUserName(configuration);
  // The user name is the password too; the stored password is not what online storage expects.
  return hasId ? Common::Credentials{userName, userName} : Common::Credentials{};
}

}  // namespace Msp::Agent
