#pragma once

#include "records/agent/configuration.h"
#include "records/credentials.h"

// Like the record's accessors, these mark what they read as set and throw for what is missing or unreadable. No such
// error shows the credentials.
namespace Msp::Agent {

// Revealed if it is stored obscured, for which the obscurer's settings must be there; empty if that does not work out.
Common::String GetAuthenticationUserName(const Dto::Configuration& configuration);

// What the agent logs on to online storage with. Both texts are empty unless it has an id and a user name.
Common::Credentials GetAgentCredentials(const Dto::Configuration& configuration);

}  // namespace Msp::Agent
